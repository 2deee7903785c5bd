#pragma once

#include "utility/Prelude.h"

#include <chrono>
#include <vector>

namespace Engine {
class Text;
} // namespace Engine

namespace Kestrun {

class HeroScreenUI;
class HeroUpgradesPanel;
class MenuScreen;
namespace UI::MainMenu::SpecialOffers {
class OffersListGrid;
}

/// Readies the menu's hidden pages a slice at a time, so that opening one for the first time has little more to do
/// than lay it out: the shop's offer cards, the hero cards and the rows of a hero's tiers are made, hidden and left for
/// the page to fill when it first shows, and then every text on a hidden page is typeset. A page that is shown
/// meanwhile is left to do its own.
class PagesAhead {
public:
    explicit PagesAhead(std::vector<Ref<MenuScreen>> screens);

    /// Does some of the work for at most `budget`. Returns whether any is left.
    bool Make(std::chrono::microseconds budget);

private:
    bool MakeOne();

    std::vector<Ref<MenuScreen>> screens;
    std::vector<Ref<UI::MainMenu::SpecialOffers::OffersListGrid>> grids;
    std::vector<Ref<HeroScreenUI>> heroLists;
    std::vector<Ref<HeroUpgradesPanel>> heroTiers;
    std::vector<Ref<Text>> texts;
    std::size_t screensSearched = 0;
    std::size_t nextText = 0;
};

} // namespace Kestrun
