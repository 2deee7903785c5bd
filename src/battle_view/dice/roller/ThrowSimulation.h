#pragma once

#include "battle_view/dice/roller/TableShape.h"
#include "engine/physics/Pose.h"

#include <deque>
#include <vector>

namespace Kestrun::FakeDiceRoller {

/// A die's pose at the start of a throw and after each fixed step of it.
using Recording = std::deque<Pose>;

/// How hard dice are thrown.
struct ThrowSettings {
    /// Forwards and upwards.
    Vec2 rampThrowVelocity{10.f, -10.f};
    /// The least and the most of the upward impulse that each die gets on top.
    Vec2 forceRandom{2.f, 5.f};
    /// The least and the most of the spin about each axis, in either direction.
    Vec2 torqueRandom{100.f, 500.f};
    bool randomizeVelocity = true;
};

/// Uniform over all rotations, which is what makes the faces fair.
Quat RandomRotation();

/// Plays a whole throw at once, and gives one recording for each start, all equally long. Nothing but these dice is on
/// the table. A throw that leaves a die tilted or on top of another is tried again; after nine tries they stay as
/// they lie.
std::vector<Recording> SimulateThrow(const TableShape& table, Thrower thrower, const std::vector<Pose>& starts,
                                     const ThrowSettings& settings = {});

} // namespace Kestrun::FakeDiceRoller
