#pragma once

#include "utility/Prelude.h"

namespace Engine {
class Button;
} // namespace Engine

namespace Kestrun {

/// Who gets the back key when several want it: the highest.
namespace BackPriority {
/// The menu's question whether to quit.
inline constexpr int Quit = 0;
/// A menu page that leads back to the world page.
inline constexpr int Page = 1;
/// A button that leads back on a page or in a battle.
inline constexpr int Button = 2;
/// A button of a window, above the page behind it.
inline constexpr int WindowButton = 3;
} // namespace BackPriority

/// Takes the back key while it is enabled and no window wants the key. It is mute during a tutorial.
class BackAction final : public Component {
public:
    explicit BackAction(int priority = BackPriority::Quit) : priority(priority) {}

    Event<> onBackPress;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Only the highest gets the key.
    int priority;
};

class Window;

/// Lets the back key press a button that leads back, as a finger would, while nothing above the button wants the key:
/// no window is open, or the window that holds the button is the current one. A locked, hidden or not yet usable button
/// stays unpressed.
void PressOnBackKey(Button& button, const Window* holder = nullptr);

} // namespace Kestrun
