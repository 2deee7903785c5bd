/*
 * Shows one reusable panel, refilled by each opening and hidden by its answer.
 */
#include "ui/windows/popups/ConfirmPopup.h"

#include "core/ITutorialStatus.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Text.h"

namespace Kestrun {

void ConfirmPopup::Open(std::string description, std::function<void()> onConfirm, std::function<void()> onCancel,
                        bool tutorial) {
    prompt.descriptionText->SetText(std::move(description));
    // An earlier tutorial may have left the cancel button locked, so both are reset before the
    // guide locks them again.
    prompt.confirmBtn->SetInteractable(true);
    prompt.cancelBtn->SetInteractable(true);
    prompt.confirmTutorialHand->SetActive(false);
    confirmAction = tutorial ? prompt.GuideToConfirm(std::move(onConfirm)) : std::move(onConfirm);
    cancelAction = std::move(onCancel);
    SetActive(true);
}

void ConfirmPopup::CloseBlend() {
    if (TutorialStatus().InProgress())
        Close();
}

void ConfirmPopup::HideAndRun(std::function<void()> action) {
    // Cleared before the action runs, so that an action which opens the panel again keeps its new
    // callbacks. The parameter is a copy and survives the clearing.
    confirmAction = nullptr;
    cancelAction = nullptr;
    SetActive(false);
    if (action)
        action();
}

} // namespace Kestrun
