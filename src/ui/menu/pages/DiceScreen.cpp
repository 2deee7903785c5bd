/*
 * Opens and closes the dice collection along with its page, after the base class has done its own
 * part, and brings up the bars on opening.
 */
#include "ui/menu/pages/DiceScreen.h"

#include "screens/dice/page/DiceScreenUI.h"
#include "ui/menu/MenuController.h"

namespace Kestrun {

void DiceScreen::OpenScreen() {
    MenuScreen::OpenScreen();
    OpenDiceShop();
    MenuController::Instance()->ShowScreensPanel();
}

void DiceScreen::CloseScreen() {
    MenuScreen::CloseScreen();
    CloseDiceShop();
}

void DiceScreen::OpenDiceShop() {
    diceScreenUI->Open();
}

void DiceScreen::CloseDiceShop() {
    diceScreenUI->Close();
}

} // namespace Kestrun
