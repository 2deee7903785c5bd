#pragma once

#include "core/Controller.h"

#include <vector>

namespace Engine {
class ScrollView;
}

namespace Kestrun {

class DieTypeTab;
class DieView;
class TabController;
class TileLayoutGroup;

/// The player's collection: a card for every die, owned or not, the most developed first, under tabs that filter by
/// type. It has no instance until the page is first opened.
class DiceScreenUI final : public Core::Controller<DiceScreenUI> {
public:
    /// After `All`, in the order of the die types.
    enum class DieTypeFilter { All, Hero, Power, Agility, Magic, Pyromancy, Mindbending };

    void Open() { SetActive(true); }
    void Close() { SetActive(false); }

    void OnTabSelected(const DieTypeTab& tab, bool byUser);
    /// Dice that are equally developed keep their order.
    void SortDieList();

    // For the tutorials, which may call them before the page has started.

    void LockAllDiceViewsExcept(int dieID);
    void UnlockAllDiceViews();
    void LockTabsExceptFirst();
    void UnlockAllTabs();
    /// Also scrolls the card into view.
    void ShowTutorialHandOn(int dieID);
    void HideTutorialHandOn(int dieID);
    /// None, and an error, for an id that has no card.
    Ref<DieView> GetDieView(int dieID);

    Template<DieView> dieViewTemplate;
    Ref<ScrollView> dieScrollRect;
    Ref<TileLayoutGroup> dieLayout;
    Ref<TabController> tabController;

private:
    void OnEnable() override;
    void OnStart() override;

    void PrepareDieList();
    void Refresh();

    /// In the order shown.
    std::vector<Ref<DieView>> dieViewList;
    bool initialized = false;
};

} // namespace Kestrun
