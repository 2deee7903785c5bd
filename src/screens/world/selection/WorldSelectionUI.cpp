/*
 * Builds one card per world and keeps the label, the select button and the arrows in step with the
 * page on display. Both ways to change the page meet in RefreshSelectedWorld: the arrows come
 * through TurnPage, the scroll rect through its page event. A card's index in the list, its page
 * number and its world ID are the same number, and the paging code relies on that. BattleManager's
 * selected world is written here only on a click of the select button.
 */
#include "screens/world/selection/WorldSelectionUI.h"

#include "core/audio/AudioManager.h"
#include "data/campaign/BattleManager.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/graphics/CanvasGroup.h"
#include "engine/widgets/graphics/Text.h"
#include "localization/LocalizationManager.h"
#include "screens/world/WorldLabel.h"
#include "screens/world/WorldScreen.h"
#include "screens/world/map/LevelSelectionUI.h"
#include "screens/world/selection/WorldListItemView.h"
#include "screens/world/selection/WorldScrollRect.h"

namespace Kestrun {

void WorldSelectionUI::OnStart() {
    PrepareWorldList();
    // Subscribed before the first scroll, so a page change raised by it already reaches the label
    // and the buttons.
    lifetimeSubscriptions += worldScrollRect->OnPageChanged.Subscribe([this] { SelectedWorldChanged_Callback(); });
    RefreshSelectedWorld();
    worldScrollRect->StartScrollRect();
    ScrollToCurrentWorld();
}

void WorldSelectionUI::Open() {
    SetActive(true);
    for (const auto& card : worldItemList)
        card->Refresh();
    ScrollToCurrentWorld();
    OnOpen.Raise();
}

void WorldSelectionUI::BttnSelectClick() {
    BattleManager::Instance()->SelectWorld(selectedWorldID);
    WorldScreen::Instance()->OpenLevelSelection(LevelSelectionUI::NoLevel);
    OnLevelSelectionOpened.Raise();
    AudioManager::PlaySound(&GameSoundsSO::basicMenu);
}

void WorldSelectionUI::PrepareWorldList() {
    for (int worldID = 0; worldID < BattleManager::Instance()->NumberOfWorlds(); ++worldID)
        worldItemList.emplace_back(worldItemTemplate.Instantiate(*scrollRect->content))->Init(worldID);
    // The cards were added in order of world ID, so with 3 worlds they take pages 0 to 2 and this
    // one page 3.
    comingSoonCard->SetAsLastSibling();
}

void WorldSelectionUI::ScrollToCurrentWorld() {
    const int worldID = BattleManager::Instance()->SelectedWorldID();
    // Before the cards are built the list is empty, so an early Open goes to page 0; OnStart
    // scrolls again once they exist.
    const bool hasCard = worldID >= 0 && worldID < std::ssize(worldItemList);
    worldScrollRect->SetPage(hasCard ? worldID : 0);
}

// A step past either end stays put: with 3 worlds, 3 + 1 is clamped to 3 and 0 - 1 to 0.
void WorldSelectionUI::TurnPage(int step) {
    // Meant: the last page is the one after the last world.
    selectedWorldID = Clamp(selectedWorldID + step, 0, BattleManager::Instance()->NumberOfWorlds());
    worldScrollRect->SetPage(selectedWorldID);
    RefreshSelectedWorld();
}

void WorldSelectionUI::SelectedWorldChanged_Callback() {
    selectedWorldID = worldScrollRect->GetCurrentPage();
    RefreshSelectedWorld();
}

void WorldSelectionUI::RefreshSelectedWorld() {
    worldLabel->SetWorld(selectedWorldID);
    for (const auto& card : worldItemList)
        card->Refresh();
    RefreshBttnSelect();
    RefreshArrows();
}

void WorldSelectionUI::RefreshArrows() {
    previousWorldBtn->SetInteractable(scrolling && selectedWorldID > 0);
    nextWorldBtn->SetInteractable(scrolling && selectedWorldID < BattleManager::Instance()->NumberOfWorlds());
}

void WorldSelectionUI::RefreshBttnSelect() {
    const BattleManager& battles = *BattleManager::Instance();
    // The order matters: IsWorldUnlocked is asked only about an ID that WorldExists accepts, as
    // the ID on display can be one past the last world.
    const bool open = battles.WorldExists(selectedWorldID) && battles.IsWorldUnlocked(selectedWorldID);
    selectBtn->SetInteractable(open);
    selectBtnText->SetActive(open);
    selectBtnText->SetText(Translate(open ? "map_select_destination" : "map_locked"));
    selectBtnCanvasGroup->SetAlpha(open ? 1.f : 0.f);
}

void WorldSelectionUI::SetScrolling(bool scrolls) {
    // The pager stays on: a tutorial comes before its start, in which it centres the cards.
    scrollRect->SetEnabled(scrolls);
    // Nor do the arrows move the cards then.
    scrolling = scrolls;
    RefreshArrows();
}

void WorldSelectionUI::SetSelectBtnLocked(bool locked) {
    selectBtnLock->SetActive(locked);
    selectBtn->SetEnabled(!locked);
    selectBtn->SetInteractable(!locked);
}

} // namespace Kestrun
