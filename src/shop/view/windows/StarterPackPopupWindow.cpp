/*
 * Turns an attempt to close the starter pack's popup at its last chance into a question.
 * AcceptsClose refuses the close and asks for the confirmation window, passing a callback that
 * leads to ConfirmCloseWindow, which ends the pack and closes the popup.
 */
#include "shop/view/windows/StarterPackPopupWindow.h"

#include "shop/offers/SpecialOffersManager.h"
#include "ui/windows/WindowController.h"
#include "ui/windows/WindowManager.h"

namespace Kestrun {

void StarterPackPopupWindow::ConfirmCloseWindow() {
    SpecialOffersManager::Instance()->EndedStarterPack();
    CloseWindow();
}

bool StarterPackPopupWindow::AcceptsClose() {
    const WindowManager& windows = *WindowManager::Instance();
    // Closing all windows goes through unasked, and does not end the pack here.
    if (windows.IsClosingAll() || !SpecialOffersManager::Instance()->IsStarterPackLastChance())
        return true;

    // A repeated attempt while the question is up is refused too, but does not stack a second
    // question.
    if (!windows.IsActiveWindow<ConfirmCloseStarterPackPopupWindow>()) {
        // The answer may come after this popup is gone, so the callback holds a Ref and tests it
        // first.
        WindowController::Instance()->Show_ConfirmationStarterPackWindow([self = Ref<StarterPackPopupWindow>(*this)] {
            if (self)
                self->ConfirmCloseWindow();
        });
    }
    return false;
}

void ConfirmCloseStarterPackPopupWindow::Init(std::function<void()> onConfirm, std::function<void()> onCancel) {
    confirmAction = std::move(onConfirm);
    cancelAction = std::move(onCancel);
    TryToOpenWindow();
}

void ConfirmCloseStarterPackPopupWindow::Answer(const std::function<void()>& action) {
    if (action)
        action();
    CloseWindow();
}

} // namespace Kestrun
