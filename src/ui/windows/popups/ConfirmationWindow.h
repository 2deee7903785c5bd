#pragma once

#include "ui/windows/Window.h"
#include "ui/windows/popups/ConfirmationPrompt.h"

#include <functional>
#include <string>

namespace Kestrun {

/// Asks a question. Each button runs its action and then closes the window; any other way of closing runs neither.
class ConfirmationWindow final : public Window {
public:
    ConfirmationWindow() : Window(WindowPriority::Confirmation, PopupSounds) {}

    void Init(std::string description, std::function<void()> onConfirm, std::function<void()> onCancel,
              bool tutorial = false);
    void BttnConfirmClick() { Answer(confirmAction); }
    void BttnCancelClick() { Answer(cancelAction); }

    ConfirmationPrompt prompt;

private:
    void Answer(const std::function<void()>& action);

    std::function<void()> confirmAction;
    std::function<void()> cancelAction;
};

} // namespace Kestrun
