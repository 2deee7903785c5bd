#include "ui/menu/pages/HeroScreen.h"

#include "ui/menu/MenuController.h"

namespace Kestrun {

void HeroScreen::OpenScreen() {
    MenuScreen::OpenScreen();
    MenuController::Instance()->ShowScreensPanel();
}

} // namespace Kestrun
