#pragma once

#include "content/ContentHeroes.h"
#include "utility/Prelude.h"

#include <vector>

namespace Engine {
class ScrollView;
}

namespace Kestrun {

class HeroInfoUI;
class HeroScreenHeroItemView;

/// The content of the menu's hero page: a card for every hero, owned or not, or in their place the details of one.
class HeroScreenUI final : public Component {
public:
    /// The next `Open` goes straight to this hero's details, and clears it.
    static inline AppWide<const ContentHeroes::ParsedHero*> StartingHeroTsv;

    void Open();
    /// The next visit starts on the list.
    void Close();
    bool IsActive() const { return GetNode().IsActiveSelf(); }

    /// The details hide the menu's bottom bar.
    void OpenInfoUI(const ContentHeroes::ParsedHero& hero);
    void CloseInfoUI();
    /// Redraws every card.
    void Refresh();

    // For the tutorials. Each builds the cards if the page has not started yet.

    void LockAllExcept(int heroID);
    void UnLockAll();
    void ShouldShowTutorialHand(int heroID, bool show);
    /// None, and an error, for an id that has no card.
    Ref<HeroScreenHeroItemView> GetHeroView(int heroID);

    /// While the page is hidden: makes one more card, to be bound when the page starts. Whether it made one.
    bool MakeCardAhead();
    /// While the page is hidden: fills one more card as binding will, so that its texts can be typeset before the page
    /// starts. Whether it filled one.
    bool FillCardAhead();
    /// Readies ahead what a hero's card and details, or one of its tiers, need: measures how their texts space and has
    /// their pictures read ahead, so that showing them later asks the fonts and the files for less. It shows nothing.
    /// Whether it readied any.
    bool ReadyAhead();

    Ref<Node> heroListGo;
    Template<HeroScreenHeroItemView> heroViewTemplate;
    Ref<ScrollView> heroScrollRect;
    Ref<HeroInfoUI> heroInfoUI;

private:
    void OnStart() override;

    void PrepareHeroList();
    void AddCard();
    void ShowList();
    void OnHeroInfoUIClose();

    /// In content order. Those made ahead are bound with the rest.
    std::vector<Ref<HeroScreenHeroItemView>> heroViewList;
    bool listPrepared = false;
    std::size_t cardsFilled = 0;
    std::size_t heroesReady = 0;
    std::size_t tiersReady = 0;
};

} // namespace Kestrun
