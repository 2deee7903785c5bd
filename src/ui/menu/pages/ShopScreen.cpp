#include "ui/menu/pages/ShopScreen.h"

#include "ui/menu/MenuController.h"

namespace Kestrun {

void ShopScreen::OpenScreen() {
    MenuScreen::OpenScreen();
    MenuController::Instance()->ShowScreensPanel();
}

} // namespace Kestrun
