/*
 * Switches the world page between its panels and keeps the menu's own panel in step: shown with
 * the worlds and the level map, hidden with the equipment and the summary. The usual path runs
 * from the worlds to the map to the equipment, and BttnBackClick walks it in reverse. No field
 * records the current panel; the panels themselves are asked whether they are active.
 */
#include "screens/world/WorldScreen.h"

#include "core/audio/AudioManager.h"
#include "data/campaign/BattleManager.h"
#include "screens/equipment/BattleEquipmentSelectionUI.h"
#include "screens/summary/SummaryUI.h"
#include "screens/world/map/LevelSelectionUI.h"
#include "screens/world/selection/WorldSelectionUI.h"
#include "ui/menu/MenuController.h"
#include "ui/windows/WindowController.h"

namespace Kestrun {

void WorldScreen::OpenScreen() {
    MenuScreen::OpenScreen();
    OpenWorldSelection();
}

void WorldScreen::CloseScreen() {
    MenuScreen::CloseScreen();
    CloseActivePanels();
}

void WorldScreen::OpenWorldSelection() {
    worldSelection->Open();
    MenuController::Instance()->ShowScreensPanel();
}

void WorldScreen::OpenLevelSelection(int level) {
    CloseWorldSelection();
    levelSelection->Open(level);
    MenuController::Instance()->ShowScreensPanel();
}

void WorldScreen::OpenHeroSelection() {
    // Tested before the map closes, so a player short of energy stays on it.
    if (!BattleManager::Instance()->CanStartBattle()) {
        WindowController::Instance()->ShowNoEnergyWindow();
        return;
    }

    CloseLevelSelection();
    battleEquipmentSelection->Open();
    MenuController::Instance()->HideScreensPanel();
    AudioManager::PlaySound(&GameSoundsSO::basicMenu);
    OnHeroSelection.Raise();
}

void WorldScreen::OpenSummary(const GameResultData& result) {
    summaryUI->Open(result);
    MenuController::Instance()->HideScreensPanel();
}

void WorldScreen::CloseWorldSelection() {
    worldSelection->Close();
}

void WorldScreen::CloseLevelSelection() {
    levelSelection->Close();
}

void WorldScreen::CloseHeroSelection() {
    battleEquipmentSelection->Close();
}

void WorldScreen::CloseSummary() {
    summaryUI->Close();
    OnSummaryClose.Raise();
}

void WorldScreen::CloseActivePanels() {
    // Closing covers panels that may not be open. The summary alone is tested first, because
    // closing it raises OnSummaryClose, which must not be announced for a summary that was never
    // up.
    CloseHeroSelection();
    CloseLevelSelection();
    CloseWorldSelection();
    if (IsSummaryActive())
        CloseSummary();
}

bool WorldScreen::IsWorldSelectionActive() const {
    return worldSelection->IsActive();
}

bool WorldScreen::IsLevelSelectionActive() const {
    return levelSelection->IsActive();
}

bool WorldScreen::IsHeroSelectionActive() const {
    return battleEquipmentSelection->IsActive();
}

bool WorldScreen::IsSummaryActive() const {
    return summaryUI->IsActive();
}

void WorldScreen::BttnBackClick() {
    AudioManager::PlaySound(&GameSoundsSO::basicMenu);
    // The popup lies on the map, so it is tested first: one press closes the popup, and the next
    // leaves the map. On the world selection no branch applies and only the sound plays.
    if (IsLevelSelectionActive() && levelSelection->DetailsPopupOpened()) {
        levelSelection->CloseDetailsPopup();
    } else if (IsLevelSelectionActive()) {
        CloseLevelSelection();
        OpenWorldSelection();
    } else if (IsHeroSelectionActive()) {
        CloseHeroSelection();
        OpenLevelSelection(LevelSelectionUI::NoLevel);
    } else if (IsSummaryActive()) {
        // The tutorials tell by the selected level whether their turn has come.
        BattleManager& battles = *BattleManager::Instance();
        // Must come before CloseSummary, whose events let listeners look at the selection.
        battles.SelectLevel(battles.GetHighestLevelUnlocked(battles.SelectedWorldID()));
        CloseSummary();
        OpenWorldSelection();
    }
}

void WorldScreen::StartBattle() {
    AudioManager::PlaySound(&GameSoundsSO::basicMenu);
    BattleManager::Instance()->StartBattle();
}

} // namespace Kestrun
