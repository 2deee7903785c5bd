/*
 * Opens and closes tutorial hints through the window controller and manager. ShowHint turns the
 * options into the controller's arguments and hands back the window it finds, which a caller can
 * later pass to CloseHint to close that one alone.
 */
#include "tutorial/framework/Hints.h"

#include "tutorial/framework/TutorialStep.h"
#include "ui/windows/WindowController.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/popups/TutorialHintWindow.h"

#include <ranges>

namespace Kestrun::Tutorial {
namespace {

/// Hints open at once, so the one just asked for is the newest.
Window* NewestHint() {
    // Searched from the newest back. A hint that was just replaced may still be in the list while
    // it closes, so closing ones are passed over.
    for (Window* window : WindowManager::Instance()->ActiveWindows() | std::views::reverse) {
        if (dynamic_cast<TutorialHintWindow*>(window) && !window->IsClosing())
            return window;
    }
    return nullptr;
}

} // namespace

Ref<Window> ShowHint(const std::string& textID, const HintOptions& options) {
    if (textID.empty())
        return nullptr;
    WindowController::Action confirm;
    // The action captures the step and not the options, which are often a temporary that is gone
    // before the button is pressed.
    if (options.confirms)
        confirm = [step = Ref(options.confirms)] { step->Complete(); };
    WindowController::Instance()->ShowTutorialHintWindow(textID, options.place == HintPlace::Top, options.fade,
                                                         options.confirms != nullptr, std::move(confirm),
                                                         options.shadowLock, options.params);
    return NewestHint();
}

void CloseHint() {
    if (WindowController::HasInstance())
        WindowController::Instance()->HideTutorialHintWindow();
}

void CloseHint(const Ref<Window>& hint) {
    // A null hint, such as ShowHint gives for an empty id, is ignored.
    if (hint)
        hint->CloseWindow();
}

void CloseTopmostWindow() {
    if (Window* top = WindowManager::Instance()->CurrentActiveWindow())
        top->CloseWindow();
}

} // namespace Kestrun::Tutorial
