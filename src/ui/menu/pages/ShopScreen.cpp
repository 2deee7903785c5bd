/*
 * Opens the shop page together with the screens panel, and hands a special offer to the window
 * controller to be shown.
 */
#include "ui/menu/pages/ShopScreen.h"

#include "ui/menu/MenuController.h"
#include "ui/windows/WindowController.h"

namespace Kestrun {

void ShopScreen::OpenScreen() {
    MenuScreen::OpenScreen();
    MenuController::Instance()->ShowScreensPanel();
}

void ShopScreen::ShowSpecialOffer(Shop::SpecialOffers::SpecialOffer& offer) {
    WindowController::Instance()->Show_SpecialOfferWindow(offer);
}

} // namespace Kestrun
