/*
 * Stops game time while the pause window is open, and leads from there to the menu or the
 * glossary.
 */
#include "battle_view/windows/GameplaySettingsWindow.h"

#include "core/SceneManagerHelper.h"
#include "localization/LocalizationManager.h"
#include "screens/summary/SummaryUI.h"
#include "ui/windows/WindowController.h"

namespace Kestrun {

void GameplaySettingsWindow::OnOpened() {
    Time::SetScale(0.f);
}

void GameplaySettingsWindow::OnClosed() {
    Time::SetScale(1.f);
}

void GameplaySettingsWindow::BttnExitClick() {
    WindowController::Instance()->Show_ConfirmationWindow(Translate("map_return_confirm"), Exit);
}

void GameplaySettingsWindow::BttnGlossaryClick() {
    // Closing comes first because OnClosed sets the time scale to 1, which would undo a pause set
    // before it.
    CloseWindow();
    // The battle stays paused until the glossary closes.
    Time::SetScale(0.f);
    WindowController::Instance()->Show_GlossaryWindow();
}

void GameplaySettingsWindow::Exit() {
    SceneManagerHelper::LoadMenu();
    SummaryUI::ShowAd();
}

} // namespace Kestrun
