/*
 * Runs the page with one hero's details. Show stores a pointer to the hero, and the tab handler,
 * the refreshes and the merge popup all read it, so Show has to come first. Selecting a tab
 * switches between the story, the upgrades and a list of dice. That list is rebuilt from the die
 * manager's dice on each refresh, while its cards are kept and reused. Die upgrades refresh just
 * the dice, and a merge refreshes the overview and the upgrade rows.
 */
#include "screens/heroes/info/HeroInfoUI.h"

#include "content/ContentWorld.h"
#include "core/MenuEvents.h"
#include "core/audio/AudioManager.h"
#include "data/dice/DieManager.h"
#include "data/heroes/HeroManager.h"
#include "data/save/GameData.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/widgets/layout/Layout.h"
#include "localization/LocalizationManager.h"
#include "screens/dice/cards/DieView.h"
#include "screens/dice/page/DieTypeTabs.h"
#include "screens/heroes/info/HeroOverview.h"
#include "screens/heroes/info/HeroUpgradesPanel.h"
#include "screens/heroes/merge/MergeDuplicatesPopup.h"
#include "ui/widgets/TileLayoutGroup.h"
#include "ui/widgets/effects/PulsatingUIElement.h"
#include "ui/windows/WindowController.h"

#include <algorithm>
#include <functional>
#include <tuple>

namespace Kestrun {
namespace {

using DieTypeFilter = DiceScreenUI::DieTypeFilter;

DieType TypeOf(DieTypeFilter filter) {
    // Apart from All, which stands for the hero's own die, a filter is one above its die type:
    // filter 3 gives type 2. The two enums have to keep the same order.
    return filter == DieTypeFilter::All ? DieType::Hero : static_cast<DieType>(static_cast<int>(filter) - 1);
}

// The tuple compares from left to right, so a later value counts only when all before it are
// equal: a die with two side upgrades ranks above one with a single upgrade, whatever their tiers.
auto Development(const Ref<Die>& die) {
    return std::tuple(die->NumberOfSidesUpgrades(), die->IsUnlocked(), die->Tier(), die->ShardsBalance());
}

void OpenDetailsUI(Die& die) {
    WindowController::Instance()->ShowDieInfoUi(die, false);
    AudioManager::PlaySound(&GameSoundsSO::basicMenu);
}

} // namespace

void HeroInfoUI::OnEnable() {
    // The pulse is meant to follow the copies of any hero, and no purchase.
    subscriptions += MenuEvents::OnNewHeroCardChanged.Subscribe(
        [this](HeroID, bool canUpgrade) { RefreshMergeIndicatorStatus(canUpgrade); });
    // Both may arrive while another tab is open; RefreshDicePanel then returns at once, and
    // ShowDicePanel catches up later.
    subscriptions += DieManager::DieSideUpgradeEvent.Subscribe([this] { RefreshDicePanel(); });
    subscriptions += DieManager::DieTierUpgradeEvent.Subscribe([this] { RefreshDicePanel(); });
}

void HeroInfoUI::OnStart() {
    lifetimeSubscriptions += mergeDuplicatesPopup->OnMerge.Subscribe([this] { Refresh(); });
}

// The hero is kept by address and must outlive its time on the page. It is stored before a tab is
// selected, because OnTabSelected dereferences it.
void HeroInfoUI::Show(const ContentHeroes::ParsedHero& hero) {
    heroContent = &hero;
    if (const auto* character = ContentWorld::Instance().GetCharacter(hero.CharacterID()))
        heroStoryText->SetText(character->StoryTranslation());
    SetActive(true);
    panelTabController->SelectTab(*upgradesTab, true);
    // The event in OnEnable reports only changes, so the state at opening is asked for here.
    RefreshMergeIndicatorStatus(HeroManager::Instance()->CanMergeOnHeroAnyTier(hero.heroID));
    ShowDiceTabs();
    Refresh();
}

// Reads the unlocked tier from the save data each time. Setting the hero on the upgrades panel
// also scrolls its list back to the tier reached.
void HeroInfoUI::Refresh() {
    heroOverview->SetHero(*heroContent, GameData::GetHeroData(heroContent->heroID).UnlockedTier());
    heroUpgradesPanel->SetHero(*heroContent);
}

void HeroInfoUI::Back() {
    if (mergeDuplicatesPopup->IsOpen()) {
        mergeDuplicatesPopup->Close();
        return;
    }
    SetActive(false);
    OnBackClose.Raise();
}

// The story and upgrades tabs are told apart by address, the dice tabs by their class, so one
// branch serves every die type. Each call sets all three panels, which leaves no earlier one open.
void HeroInfoUI::OnTabSelected(const Tab& tab) {
    storyPanel->SetActive(&tab == &*storyTab);
    if (&tab == &*upgradesTab)
        heroUpgradesPanel->Show(*heroContent);
    else
        heroUpgradesPanel->Hide();
    if (const auto* diceTab = dynamic_cast<const DieTypeTab*>(&tab))
        ShowDicePanel(diceTab->dieTypeFilter);
    else
        HideDicePanel();
    AudioManager::PlaySound(&GameSoundsSO::detailsTab);
}

void HeroInfoUI::OpenMergeDuplicatesPopup() const {
    mergeDuplicatesPopup->Open(*heroContent);
}

void HeroInfoUI::ShowTutorialPopup() const {
    WindowController::Instance()->Show_InfoPopup(Translate("tutorial_hero_upgrade"));
}

void HeroInfoUI::LockBackBtn(bool lock) const {
    backBtn->SetInteractable(!lock);
    backBtnLock->SetActive(lock);
}

void HeroInfoUI::LockOtherTabs(bool lock) const {
    for (const Ref<Tab>& tab : panelTabController->Tabs()) {
        if (tab == upgradesTab)
            continue;
        if (lock)
            tab->Disable();
        else
            tab->Enable();
    }
}

void HeroInfoUI::LockMergeBtn(bool lock) const {
    mergeBtn->SetInteractable(!lock);
    mergeLock->SetActive(lock);
}

// The panel raises this event after a purchase in one of its rows, so listeners need not know the
// rows.
Event<>& HeroInfoUI::OnUpgrade() const {
    return heroUpgradesPanel->OnUpgrade;
}

void HeroInfoUI::RefreshMergeIndicatorStatus(bool canUpgrade) const {
    if (canUpgrade)
        pulsatingUIElement->ActivateIn();
    else
        pulsatingUIElement->Deactivate();
}

// A tab is shown if at least one slot takes its type. With slots for types {1, 2} and {2}, the
// tabs of 1 and 2 appear and that of 3 stays hidden.
void HeroInfoUI::ShowDiceTabs() const {
    for (const auto& tab : diceTabs) {
        const auto takesType = [type = TypeOf(tab->dieTypeFilter)](const ContentHeroes::ParsedDieSlot& slot) {
            return std::ranges::find(slot.diceTypes, type) != slot.diceTypes.end();
        };
        tab->SetActive(std::ranges::any_of(heroContent->heroSlots, takesType));
    }
}

// The group is activated and the type set before the refresh, which does nothing for a hidden
// group and lists dice by that type.
void HeroInfoUI::ShowDicePanel(DieTypeFilter filter) {
    dieGroup->SetActive(true);
    dieType = TypeOf(filter);
    RefreshDicePanel();
}

void HeroInfoUI::RefreshDicePanel() {
    if (!dieGroup->IsActiveSelf())
        return;
    const auto dice = ListedDice();
    // Cards are added but never removed. After a list of five dice, a list of three fills the
    // first three cards and hides the other two.
    while (dieViewList.size() < dice.size())
        AddDieView();
    for (std::size_t i = 0; i < dieViewList.size(); ++i) {
        if (i < dice.size())
            dieViewList[i]->SetDie(*dice[i]);
        dieViewList[i]->SetActive(i < dice.size());
    }
    // The tiles are cut from the width that the list gives them.
    Layout::RebuildNow(*dieViewParent->GetNode().Parent());
    dieViewParent->RebuildLayout();
}

// Works on its own copy of the list, so filtering and sorting leave the manager's order alone.
std::vector<Ref<Die>> HeroInfoUI::ListedDice() const {
    std::vector<Ref<Die>> dice = DieManager::Instance()->DieList();
    std::erase_if(dice, [this](const Ref<Die>& die) {
        // For the Hero type the match is by die ID, since other heroes' dice must not be listed.
        return dieType == DieType::Hero ? die->DieID() != heroContent->heroDieID : die->DieType() != dieType;
    });
    // Most developed first; equal dice keep the manager's order, so they do not swap places
    // between refreshes.
    std::ranges::stable_sort(dice, std::greater(), Development);
    return dice;
}

void HeroInfoUI::AddDieView() {
    DieView& card = dieViewPrefab.Instantiate(dieViewParent->GetNode());
    // The die is looked up at the click, not captured, because a reused card may hold another die
    // by then.
    card.OnClick.AddListener([&card] { OpenDetailsUI(*card.AssignedDie()); });
    dieViewList.emplace_back(card);
}

} // namespace Kestrun
