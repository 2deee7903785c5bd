#pragma once

#include "battle_view/dice/roller/TableShape.h"
#include "engine/physics/PhysicsWorld.h"

namespace Kestrun::FakeDiceRoller {

/// The layer of the floor. A die that lies on anything else has not landed.
inline constexpr int GroundLayer = 1;

/// The wall at the thrower's end of the table: dice fly in through it, but not out again.
class OneWayWall {
public:
    /// `inward` is 1 or -1, the way along x in which it lets dice pass; `face` is the x of its inner side.
    OneWayWall(const RigidBody& oneWayCollider, float face, float inward)
        : oneWayCollider(oneWayCollider), face(face), inward(inward) {}

    /// Before each step: opens the wall to a die that is still outside, and closes it to one that is in.
    void Guard(RigidBody& die) const;

private:
    const RigidBody& oneWayCollider;
    float face;
    float inward;
};

/// Builds the floor, the four walls, and a ramp outside the thrower's end that leads short throws onto the table.
OneWayWall AddTableBodies(PhysicsWorld& world, const TableShape& table, Thrower thrower);

} // namespace Kestrun::FakeDiceRoller
