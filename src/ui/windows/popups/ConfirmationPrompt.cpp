/*
 * Leads the player through a confirmation in two steps: the first hint's button runs a callback
 * that unlocks the confirm button and shows the second hint. The cancel button stays locked
 * throughout.
 */
#include "ui/windows/popups/ConfirmationPrompt.h"

#include "engine/widgets/controls/Button.h"
#include "ui/windows/WindowController.h"

namespace Kestrun {

std::function<void()> ConfirmationPrompt::GuideToConfirm(std::function<void()> confirmAction) const {
    confirmBtn->SetInteractable(false);
    cancelBtn->SetInteractable(false);

    // Captures copies of the references instead of the prompt itself, since the prompt may be
    // destroyed while the first hint is open; the check for the button covers that case.
    const auto pointAtConfirm = [hand = confirmTutorialHand, button = confirmBtn] {
        if (!button)
            return;
        hand->SetActive(true);
        button->SetInteractable(true);
        WindowController::Instance()->ShowTutorialHintWindow("tutorial_dice_04", /*showOnTop=*/false,
                                                             /*showFade=*/false, /*showConfirmBttn=*/false, {},
                                                             /*shadowLock=*/true);
    };
    WindowController::Instance()->ShowTutorialHintWindow("tutorial_dice_03", /*showOnTop=*/false, /*showFade=*/true,
                                                         /*showConfirmBttn=*/true, pointAtConfirm, /*shadowLock=*/true);

    // The hint is hidden even when there is no action to run.
    return [confirmAction = std::move(confirmAction)] {
        if (confirmAction)
            confirmAction();
        WindowController::Instance()->HideTutorialHintWindow();
    };
}

} // namespace Kestrun
