/*
 * Opens and closes the hero collection along with its page; on opening, the base class comes
 * first, then the screens panel, then the collection.
 */
#include "ui/menu/pages/HeroScreen.h"

#include "screens/heroes/page/HeroScreenUI.h"
#include "ui/menu/MenuController.h"

namespace Kestrun {

void HeroScreen::OpenScreen() {
    MenuScreen::OpenScreen();
    MenuController::Instance()->ShowScreensPanel();
    OpenTavern();
}

void HeroScreen::CloseScreen() {
    MenuScreen::CloseScreen();
    CloseTavern();
}

void HeroScreen::OpenTavern() const {
    heroScreenUI->Open();
}

void HeroScreen::CloseTavern() const {
    heroScreenUI->Close();
}

} // namespace Kestrun
