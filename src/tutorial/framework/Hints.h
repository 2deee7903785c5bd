#pragma once

#include "utility/Prelude.h"

#include <string>
#include <vector>

namespace Kestrun {
class Window;
}

namespace Kestrun::Tutorial {

class TutorialStep;

enum class HintPlace { Top, Bottom };

/// How a hint is shown: `ShowHint("door_hint", {.place = HintPlace::Bottom, .confirms = this})`.
struct HintOptions {
    HintPlace place = HintPlace::Top;
    /// Dims the screen behind it.
    bool fade = false;
    /// The step that the hint's button completes. Without one there is no button.
    TutorialStep* confirms = nullptr;
    /// The shadows above and below the box take touches.
    bool shadowLock = true;
    /// For the text's placeholders.
    std::vector<std::string> params = {};
};

/// Replaces the open hint, and stays until it is confirmed, replaced or closed. An empty id does nothing, and gives
/// none.
Ref<Window> ShowHint(const std::string& textID, const HintOptions& options = {});
/// Closes the open hint, if there is one, and never another window.
void CloseHint();
/// Closes this hint if it is still open, and no other.
void CloseHint(const Ref<Window>& hint);
/// Closes the window on top, whichever it is. The scripts that call it expect that to be a step's hint.
void CloseTopmostWindow();

} // namespace Kestrun::Tutorial
