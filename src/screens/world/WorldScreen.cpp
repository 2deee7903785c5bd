#include "screens/world/WorldScreen.h"

#include "ui/menu/MenuController.h"

namespace Kestrun {

void WorldScreen::OpenScreen() {
    MenuScreen::OpenScreen();
    MenuController::Instance()->ShowScreensPanel();
}

void WorldScreen::CloseScreen() {
    MenuScreen::CloseScreen();
}

} // namespace Kestrun
