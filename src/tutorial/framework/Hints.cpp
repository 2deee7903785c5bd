#include "tutorial/framework/Hints.h"

#include "tutorial/framework/TutorialStep.h"
#include "ui/windows/WindowController.h"

namespace Kestrun::Tutorial {

void ShowHint(const std::string& textID, const HintOptions& options) {
    if (textID.empty())
        return;
    WindowController::Action confirm;
    if (options.confirms)
        confirm = [step = Ref(options.confirms)] { step->Complete(); };
    WindowController::Instance()->ShowTutorialHintWindow(textID, options.place == HintPlace::Top, options.fade,
                                                         options.confirms != nullptr, std::move(confirm),
                                                         options.shadowLock, options.params);
}

void CloseHint() {
    if (WindowController::HasInstance())
        WindowController::Instance()->HideTutorialHintWindow();
}

} // namespace Kestrun::Tutorial
