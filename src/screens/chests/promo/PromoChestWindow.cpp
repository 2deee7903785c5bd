/*
 * Opens the promotion's window, and on the button's tap closes all windows before the menu turns
 * to the shop.
 */
#include "screens/chests/promo/PromoChestWindow.h"

#include "ui/menu/MenuController.h"
#include "ui/windows/WindowController.h"
#include "ui/windows/WindowManager.h"

namespace Kestrun {

void WindowController::Show_PromoChestWindow() {
    Make(promoChestWindow).Init();
}

void PromoChestWindow::ActionGoToShop() {
    WindowManager::Instance()->CloseAllWindows();
    MenuController::Instance()->OpenShopScreen();
}

} // namespace Kestrun
