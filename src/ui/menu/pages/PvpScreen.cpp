/*
 * Opens the duel page and asks the controller for the screens panel.
 */
#include "ui/menu/pages/PvpScreen.h"

#include "ui/menu/MenuController.h"

namespace Kestrun {

void PvpScreen::OpenScreen() {
    MenuScreen::OpenScreen();
    MenuController::Instance()->ShowScreensPanel();
}

} // namespace Kestrun
