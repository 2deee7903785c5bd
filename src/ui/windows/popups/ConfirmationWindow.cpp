#include "ui/windows/popups/ConfirmationWindow.h"

#include "engine/widgets/graphics/Text.h"

namespace Kestrun {

void ConfirmationWindow::Init(std::string description, std::function<void()> onConfirm, std::function<void()> onCancel,
                              bool tutorial) {
    prompt.descriptionText->SetText(std::move(description));
    confirmAction = std::move(onConfirm);
    cancelAction = std::move(onCancel);
    TryToOpenWindow();
    // The hint has to open last, or this window's blocker would cover the hint's button.
    if (tutorial)
        confirmAction = prompt.GuideToConfirm(std::move(confirmAction));
}

void ConfirmationWindow::Answer(const std::function<void()>& action) {
    if (action)
        action();
    CloseWindow();
}

} // namespace Kestrun
