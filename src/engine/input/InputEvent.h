#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <string>
#include <variant>

namespace Engine {

enum class TouchPhase {
    Down,
    Move,
    Up,
    /// The system took the screen away: whichever finger is down is lifted where it is, without a click.
    Cancel
};

struct TouchInput {
    TouchPhase phase = TouchPhase::Down;
    /// In world space.
    Vec2 position{0.f};
    std::int64_t finger = 0;
};

struct WheelInput {
    Vec2 position{0.f};
    Vec2 notches{0.f};
};

enum class Key { Back, Backspace, Enter };

struct TypedText {
    std::string utf8;
};

/// Something that the player did, as a device or a test reports it.
using InputEvent = std::variant<TouchInput, WheelInput, Key, TypedText>;

} // namespace Engine
