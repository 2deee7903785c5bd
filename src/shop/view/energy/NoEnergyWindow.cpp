/*
 * Opens the window about missing energy and, when asked for the shop, closes it before opening
 * that screen.
 */
#include "shop/view/energy/NoEnergyWindow.h"

#include "ui/menu/MenuController.h"
#include "ui/windows/WindowController.h"

namespace Kestrun {

void WindowController::ShowNoEnergyWindow() {
    Make(noEnergyWindow).Init();
}

void NoEnergyWindow::ActionGoToShop() {
    CloseWindow();
    MenuController::Instance()->OpenShopScreen();
}

} // namespace Kestrun
