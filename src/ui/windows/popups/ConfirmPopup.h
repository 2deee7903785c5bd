#pragma once

#include "ui/windows/popups/ConfirmationPrompt.h"

#include <functional>
#include <string>

namespace Kestrun {

/// A confirmation panel that stands in a scene, outside the window system, and can be opened again and again.
class ConfirmPopup final : public Component {
public:
    void Open(std::string description, std::function<void()> onConfirm, std::function<void()> onCancel,
              bool tutorial = false);
    /// Hides the panel and runs the confirm action.
    void Confirm() { HideAndRun(confirmAction); }
    /// Hides the panel and runs the cancel action.
    void Close() { HideAndRun(cancelAction); }
    /// For a touch beside the panel, which closes it only during a tutorial.
    void CloseBlend();

    ConfirmationPrompt prompt;

private:
    void HideAndRun(std::function<void()> action);

    std::function<void()> confirmAction;
    std::function<void()> cancelAction;
};

} // namespace Kestrun
