/*
 * Runs the dice collection: it makes a card for each die, sorts the cards by development and hides
 * those that the chosen tab leaves out. The cards are made once, at the start or when a tutorial
 * call first needs them, and are afterwards only refreshed, sorted, hidden or locked. Upgrades of
 * a die's tier or side bring a refresh, which also sorts the cards again. Sorting and filtering
 * are independent, so a hidden card keeps its place in the order.
 */
#include "screens/dice/page/DiceScreenUI.h"

#include "core/audio/AudioManager.h"
#include "data/dice/DieManager.h"
#include "screens/dice/cards/DieView.h"
#include "screens/dice/page/DieTypeTabs.h"
#include "ui/widgets/ScrollRectExtensions.h"
#include "ui/widgets/TileLayoutGroup.h"
#include "ui/windows/WindowController.h"

#include <algorithm>
#include <tuple>

namespace Kestrun {
namespace {

using Filter = DiceScreenUI::DieTypeFilter;

constexpr Tiles AllDiceTiles{5, 2};
constexpr Tiles OneTypeTiles{4, 2};
constexpr float SecondRefreshDelay = 0.002f;

bool Passes(const Die& die, Filter filter) {
    // The filters are the die types moved up by one to make room for All: the filter Magic is 4
    // and passes the die type with the value 3.
    return filter == Filter::All || static_cast<int>(die.DieType()) + 1 == static_cast<int>(filter);
}

/// A greater one comes first.
auto Development(const Ref<DieView>& card) {
    const Die& die = *card->AssignedDie();
    // Compared from left to right, so a later value counts only when all before it are equal. The
    // type is negated because the sort is descending: of two otherwise equal dice, type 1 (-1)
    // comes before type 4 (-4).
    return std::tuple(die.NumberOfSidesUpgrades(), die.IsUnlocked(), die.Tier(), die.ShardsBalance(),
                      -static_cast<int>(die.DieType()));
}

int DieIDOf(const Ref<DieView>& card) {
    return card->AssignedDie()->DieID();
}

void OpenDetails(Die& die) {
    WindowController::Instance()->ShowDieInfoUi(die, true);
    AudioManager::PlaySound(&GameSoundsSO::basicMenu);
}

} // namespace

void DiceScreenUI::OnEnable() {
    Refresh();
    // Again once the page has been laid out.
    CallLater(SecondRefreshDelay, [this] { Refresh(); });
    subscriptions += DieManager::DieTierUpgradeEvent.Subscribe([this] { Refresh(); });
    subscriptions += DieManager::DieSideUpgradeEvent.Subscribe([this] { Refresh(); });
}

void DiceScreenUI::OnStart() {
    PrepareDieList();
    // Comes after the cards exist, as the selection filters them. False marks it as not made by
    // the user, which keeps it silent.
    tabController->SelectFirst(false);
}

void DiceScreenUI::PrepareDieList() {
    // The flag is set before the work starts, so every later call returns here and no die gets a
    // second card.
    if (std::exchange(initialized, true))
        return;
    for (const Ref<Die>& die : DieManager::Instance()->DieList()) {
        DieView& card = dieViewTemplate.Instantiate(dieLayout->GetNode());
        card.GetNode().SetName(fmt::format("Die{}", die->DieID()));
        card.SetDie(*die);
        // Captures the reference by value, because the loop variable is gone by the time of a
        // click.
        card.OnClick.AddListener([die] { OpenDetails(*die); });
        dieViewList.emplace_back(card);
    }
    SortDieList();
}

void DiceScreenUI::Refresh() {
    for (const auto& card : dieViewList)
        card->Refresh();
    SortDieList();
}

void DiceScreenUI::SortDieList() {
    std::ranges::stable_sort(dieViewList, std::greater(), Development);
    // The layout places cards by their order under the parent, so the sorted order has to be
    // carried over to the nodes before the rebuild.
    for (int position = 0; const auto& card : dieViewList)
        card->GetNode().SetSiblingIndex(position++);
    dieLayout->RebuildLayout();
}

void DiceScreenUI::OnTabSelected(const DieTypeTab& tab, bool byUser) {
    // A value outside the enum leaves the page as it was.
    if (tab.dieTypeFilter < Filter::All || tab.dieTypeFilter > Filter::Mindbending)
        return;
    for (const auto& card : dieViewList)
        card->SetActive(Passes(*card->AssignedDie(), tab.dieTypeFilter));
    dieLayout->constraintTiles = tab.dieTypeFilter == Filter::All ? AllDiceTiles : OneTypeTiles;
    dieLayout->RebuildLayout();
    if (byUser)
        AudioManager::PlaySound(&GameSoundsSO::basicMenu);
}

void DiceScreenUI::LockAllDiceViewsExcept(int dieID) {
    // A tutorial may call this before OnStart; without cards there would be nothing to lock.
    PrepareDieList();
    for (const auto& card : dieViewList) {
        // The excepted card is left as it is, so one that was locked earlier does not become
        // unlocked here.
        if (DieIDOf(card) != dieID)
            card->Lock();
    }
}

void DiceScreenUI::UnlockAllDiceViews() {
    for (const auto& card : dieViewList)
        card->Unlock();
}

void DiceScreenUI::LockTabsExceptFirst() {
    const auto& tabs = tabController->Tabs();
    // Starts at 1 to leave the first tab alone; with no tabs the loop does nothing.
    for (std::size_t index = 1; index < tabs.size(); ++index)
        tabs[index]->Disable();
}

void DiceScreenUI::UnlockAllTabs() {
    for (const auto& tab : tabController->Tabs())
        tab->Enable();
}

void DiceScreenUI::ShowTutorialHandOn(int dieID) {
    if (const auto card = GetDieView(dieID)) {
        card->ShowTutorialHand();
        ScrollRectExtensions::ScrollTo(*dieScrollRect, card->GetNode(), false);
    }
}

void DiceScreenUI::HideTutorialHandOn(int dieID) {
    if (const auto card = GetDieView(dieID))
        card->HideTutorialHand();
}

Ref<DieView> DiceScreenUI::GetDieView(int dieID) {
    PrepareDieList();
    if (const auto found = std::ranges::find(dieViewList, dieID, DieIDOf); found != dieViewList.end())
        return *found;
    Log::Error("The dice page has no card for die {}", dieID);
    return nullptr;
}

} // namespace Kestrun
