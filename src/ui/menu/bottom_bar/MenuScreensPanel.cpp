/*
 * Passes taps on to the menu controller, and applies selection and locks to the whole list of
 * buttons. Opening and lighting are separate here: the open methods touch no button, and selecting
 * opens no page.
 */
#include "ui/menu/bottom_bar/MenuScreensPanel.h"

#include "ui/menu/MenuController.h"
#include "ui/menu/bottom_bar/MenuScreenBtn.h"

#include <algorithm>

namespace Kestrun {

void MenuScreensPanel::OpenShopScreen() {
    MenuController::Instance()->OpenShopScreen();
}

void MenuScreensPanel::OpenHeroScreen() {
    MenuController::Instance()->OpenHeroScreen();
}

void MenuScreensPanel::OpenDiceScreen() {
    MenuController::Instance()->OpenDiceScreen();
}

void MenuScreensPanel::OpenWorldScreen() {
    MenuController::Instance()->OpenWorldScreen();
}

void MenuScreensPanel::OpenPvpScreen() {
    MenuController::Instance()->OpenPvpScreen();
}

// Every button is told, so the one lit before goes dim. A type without a button leaves them all
// dim.
void MenuScreensPanel::Select(MenuScreenType type) {
    for (const auto& button : menuScreenBtns) {
        if (button->ScreenType() == type)
            button->SetAsSelected();
        else
            button->SetAsDefault();
    }
}

// The excepted button is unlocked too, so the exception can be moved: after a call for heroes, one
// for dice leaves only dice open.
void MenuScreensPanel::LockAllButtonsExcept(MenuScreenType type) {
    for (const auto& button : menuScreenBtns) {
        if (button->ScreenType() == type)
            button->Unlock();
        else
            button->Lock();
    }
}

void MenuScreensPanel::UnlockAllBtns() {
    for (const auto& button : menuScreenBtns)
        button->Unlock();
}

MenuScreenBtn* MenuScreensPanel::GetButton(MenuScreenType type) const {
    const auto found = std::ranges::find(menuScreenBtns, type, [](const auto& button) { return button->ScreenType(); });
    // The iterator gives a Ref, the Ref gives the button, and its address is returned; the panel's
    // list keeps the Ref.
    return found == menuScreenBtns.end() ? nullptr : &**found;
}

} // namespace Kestrun
