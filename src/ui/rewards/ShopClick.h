#pragma once

#include "engine/scene/Screen.h"
#include "utility/Prelude.h"

#include <optional>

namespace Kestrun {

/// Where the player last pressed to buy something. What was bought flies to the top bar from there.
class ShopClick {
public:
    /// In world space; the middle of the screen until something has been pressed.
    static Vec2 Position() { return position->value_or(Screen::Size() / 2.f); }
    static void SetPosition(Vec2 value) { *position = value; }

private:
    static inline AppWide<std::optional<Vec2>> position;
};

} // namespace Kestrun
