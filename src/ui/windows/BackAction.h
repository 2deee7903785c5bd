#pragma once

#include "utility/Prelude.h"

namespace Engine {
class Button;
} // namespace Engine

namespace Kestrun {

/// Takes the back key while it is enabled and no window wants the key. It is mute during a tutorial.
class BackAction final : public Component {
public:
    explicit BackAction(int priority = 0) : priority(priority) {}

    Event<> onBackPress;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Only the highest gets the key.
    int priority;
};

class Window;

/// Lets the back key press a button that leads back, as a finger would, while nothing above the button wants the key:
/// no window is open, or the window that holds the button is the current one. A locked button stays unpressed.
void PressOnBackKey(Button& button, const Window* holder = nullptr);

} // namespace Kestrun
