#pragma once

#include "ui/windows/LaidOutAhead.h"
#include "utility/Prelude.h"

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {
class Text;
} // namespace Engine

namespace Kestrun {

class HeroScreenUI;
class HeroUpgradesPanel;
class MenuScreen;
class ShopUI;
namespace UI::MainMenu::AdRewards {
class AdRewardPanel;
}
namespace UI::MainMenu::SpecialOffers {
class OffersListGrid;
}

/// Readies the menu's hidden pages a slice at a time, so that opening one for the first time has little more to do
/// than lay it out: the shop's offer cards, the hero cards, the rows of a hero's tiers, and the tabs of the shop's ad
/// ladder with the tiles for the rewards of the step that it will show, are made and hidden; then the offer cards, the
/// hero cards and the shop's tiles are filled as the page will fill them when it first shows (the rows are left for
/// their page to fill, and a hero card selects no tab until it is bound); then, while no window is open, the next
/// settings and glossary windows, with the glossary's effects page, and the next chest window with its reward items are
/// made, asleep until they are shown; then every text on a hidden page, and those beside the pages that are not drawn
/// yet, is typeset; then the shop is laid out with its
/// offers shown, and its texts set in their boxes, ready to draw; and last, the texts of each hero's details and tiers
/// are measured and their pictures read, showing nothing. Filling changes no text or picture that shows, and which
/// nodes are active is put back afterwards, so that the page wakes and starts the same components in the same order as
/// it would have without. A page that is shown meanwhile is left to do its own.
///
/// The steps of one kind cost much alike, and those of different kinds do not: every step is timed, the last of its
/// kind too, and a step of a kind under way is begun only while what is left of the budget would hold another like the
/// longest of its last ones; once a kind has nothing left, the next begins with a budget of its own, as its cost is not
/// known yet.
///
/// Once nothing is left, nothing is looked over until something that the work follows may have changed: a touch ends,
/// a page opens or closes, a window or a hero's details close, the offers change or a new day brings the day's offers.
class PagesAhead {
public:
    /// `alongside` are texts beside the pages that are not drawn yet, typeset with theirs: the bottom bar's names,
    /// which only the selected page's button draws.
    explicit PagesAhead(std::vector<Ref<MenuScreen>> screens, std::vector<Ref<Text>> alongside = {});

    /// Does some of the work for at most `budget`. Returns whether any is left.
    bool Make(std::chrono::microseconds budget);

private:
    using Clock = std::chrono::steady_clock;

    enum class Step { Made, Waiting, Finished };
    enum class Kind {
        OfferCard,
        HeroCard,
        TierRow,
        LadderPart,
        OfferFill,
        HeroFill,
        Stock,
        Windows,
        Search,
        Typeset,
        LayOut,
        InBox,
        HeroDetails,
        Count
    };
    struct Pace {
        /// Of the thread's time, which a step spends whether or not the thread is set aside meanwhile.
        Clock::duration longest{};
        bool underWay = false;
    };

    Step MakeOne();
    /// Whether a step of `kind` may begin in what is left of the budget.
    bool Fits(Kind kind) const;
    /// A step of `kind` began at `start`, in seconds of the thread's time.
    void Took(Kind kind, double start);
    /// No step of `kind` is left for now. Whether it was under way and a step has been made with this budget, so that
    /// the next kind waits for a budget of its own.
    bool RanOut(Kind kind);
    /// Does one step of `kind` with `work` if it fits. `work` returns whether it did one: false only when there was
    /// nothing left for it to do, which is not timed.
    template <class Work>
    std::optional<Step> Try(Kind kind, Work work);
    /// Does the one step of `kind` that `work` is, if it fits.
    template <class Work>
    Step Once(Kind kind, Work work);
    /// Fills the next card of the hidden lists from `filled` on, keeping which of their nodes are active.
    template <class List>
    std::optional<Step> FillCards(const std::vector<Ref<List>>& lists, std::size_t& filled, Kind kind);
    /// Typesets the texts of the hidden pages, lays out the shop and sets its texts in their boxes, twice.
    std::optional<Step> ReadyTexts();

    std::vector<Ref<MenuScreen>> screens;
    std::vector<Ref<UI::MainMenu::SpecialOffers::OffersListGrid>> grids;
    std::vector<Ref<HeroScreenUI>> heroLists;
    std::vector<Ref<HeroUpgradesPanel>> heroTiers;
    Ref<UI::MainMenu::AdRewards::AdRewardPanel> ladder;
    Ref<ShopUI> shop;
    bool stocked = false;
    /// Those beside the pages, and those of the hidden pages as they are found.
    std::vector<Ref<Text>> texts;
    /// Once all are found.
    std::optional<LaidOutAhead> textsAhead;
    bool textsSetAgain = false;
    std::array<Pace, static_cast<std::size_t>(Kind::Count)> paces{};
    Clock::time_point end;
    /// Whether a step has been made with this budget.
    bool begun = false;
    std::size_t gridsFilled = 0;
    std::size_t heroListsFilled = 0;
    std::size_t screensSearched = 0;
    /// Set by what may bring work back, which its listeners share whatever moves this.
    std::shared_ptr<bool> lookAgain = std::make_shared<bool>(true);
    Subscriptions changes;
    /// The day of the offers when nothing was left.
    std::optional<DateTime> finishedOn;
};

} // namespace Kestrun
