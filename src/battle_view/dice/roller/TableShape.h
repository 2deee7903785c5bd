#pragma once

#include "utility/Prelude.h"

#include <cstddef>

/// Dice are thrown in a space whose unit is a die's edge and whose origin is the middle of the table: x is the screen's
/// right, z the screen's top, and y points up from the table at the viewer.
namespace Kestrun::FakeDiceRoller {

/// The hero throws from the left, the enemies from the right.
enum class Thrower { Player, Enemy };

/// 1 or -1: the way along x in which the dice fly.
constexpr float ThrowDirection(Thrower thrower) {
    return thrower == Thrower::Player ? 1.f : -1.f;
}

/// The height of a die's middle when it lies on the table.
inline constexpr float RestingHeight = 0.5f;

/// The floor on which dice come to rest, and the places from which they are thrown onto it.
struct TableShape {
    /// From the middle to the walls, along x and z.
    Vec2 halfSize{4.2f, 1.8f};

    /// The place of the n-th die in the thrower's hand. There is one for any number of dice.
    Vec3 Holder(std::size_t index, Thrower thrower) const;
    /// Where that die starts its flight, beyond the edge of the screen.
    Vec3 SpawnPoint(std::size_t index, Thrower thrower) const;
};

} // namespace Kestrun::FakeDiceRoller
