#include "battle_view/dice/roller/TableBodies.h"

namespace Kestrun::FakeDiceRoller {
namespace {

/// Far more than a die travels in one step.
constexpr float Thickness = 4.f;
constexpr float Span = 60.f;
constexpr float RampSlope = glm::radians(35.f);
/// How far past the wall a die's middle has to be to count as in. One that hits the wall from inside never gets so
/// near.
constexpr float EntryDepth = 0.15f;

/// Walls are slippery and springy, so that dice neither lean on them nor gather along them.
RigidBody& AddWall(PhysicsWorld& world, Vec3 size, const Pose& pose) {
    return world.AddBox({.size = size, .pose = pose, .friction = 0.f, .bounciness = 1.6f});
}

void AddRamp(PhysicsWorld& world, float foot, float inward) {
    const Quat tilt = glm::angleAxis(-inward * RampSlope, Vec3(0.f, 0.f, 1.f));
    const Vec3 size{Span / 2.f, Thickness, Span};
    const Vec3 middle = Vec3(foot, 0.f, 0.f) + tilt * Vec3(-inward * size.x / 2.f, -size.y / 2.f, 0.f);
    world.AddBox({.size = size, .pose = {middle, tilt}, .friction = 0.f, .bounciness = 0.5f});
}

} // namespace

void OneWayWall::Guard(RigidBody& die) const {
    die.IgnoreCollisions(oneWayCollider, (die.GetPose().position.x - face) * inward < EntryDepth);
}

OneWayWall AddTableBodies(PhysicsWorld& world, const TableShape& table, Thrower thrower) {
    const float inward = ThrowDirection(thrower);
    const float entry = -inward * table.halfSize.x;
    const Vec2 reach = table.halfSize + Thickness / 2.f;

    world.AddBox({.size = {Span, Thickness, Span}, .pose = {{0.f, -Thickness / 2.f, 0.f}}, .layer = GroundLayer});
    AddRamp(world, entry, inward);
    for (const float side : {-1.f, 1.f})
        AddWall(world, {Span, Span, Thickness}, {{0.f, 0.f, side * reach.y}});
    AddWall(world, {Thickness, Span, Span}, {{inward * reach.x, 0.f, 0.f}});
    return {AddWall(world, {Thickness, Span, Span}, {{-inward * reach.x, 0.f, 0.f}}), entry, inward};
}

} // namespace Kestrun::FakeDiceRoller
