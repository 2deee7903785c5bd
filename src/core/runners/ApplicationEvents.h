#pragma once

#include "utility/Prelude.h"

/// The system's notices to the application, for code that has no component.
namespace Havlo::ApplicationEvents {

/// True when the game goes to the background, false when it comes back.
inline Event<bool>& ApplicationPaused() {
    return Application::Current().OnPause;
}

inline Event<bool>& ApplicationFocused() {
    return Application::Current().OnFocus;
}

inline Event<>& ApplicationQuit() {
    return Application::Current().OnQuit;
}

} // namespace Havlo::ApplicationEvents
