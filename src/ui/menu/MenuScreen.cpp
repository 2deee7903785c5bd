/*
 * Opens and closes a page, announcing each change to the controller's listeners.
 */
#include "ui/menu/MenuScreen.h"

#include "core/ITutorialStatus.h"
#include "core/audio/AudioManager.h"
#include "ui/menu/MenuController.h"

namespace Kestrun {

bool MenuScreen::CanBeReopened() const {
    return canBeReopened && !TutorialStatus().InProgress();
}

void MenuScreen::OpenScreen() {
    isActive = true;
    SetActive(true);
    // Raised after activation, so listeners find the page active and its `Instance()` set.
    MenuController::OnScreenOpened.Raise(type);
    AudioManager::PlaySound(openSound);
}

void MenuScreen::CloseScreen() {
    isActive = false;
    SetActive(false);
    MenuController::OnScreenClosed.Raise(type);
}

} // namespace Kestrun
