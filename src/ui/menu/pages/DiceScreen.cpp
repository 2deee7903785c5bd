#include "ui/menu/pages/DiceScreen.h"

#include "ui/menu/MenuController.h"

namespace Kestrun {

void DiceScreen::OpenScreen() {
    MenuScreen::OpenScreen();
    MenuController::Instance()->ShowScreensPanel();
}

} // namespace Kestrun
