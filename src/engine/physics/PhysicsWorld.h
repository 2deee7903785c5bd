#pragma once

#include "engine/physics/Pose.h"

#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {

/// What a box is made of, and where it starts.
struct BoxSettings {
    Vec3 size{1.f};
    Pose pose{};
    /// 0 fixes it in place.
    float mass = 0.f;
    /// Of two boxes that touch, these two are multiplied.
    float friction = 1.f;
    float bounciness = 1.f;
    /// The shares of its speed and of its spin that it loses in a second.
    float drag = 0.f;
    float angularDrag = 0.f;
    /// In radians a second. A box that turns far in one step passes through others.
    float maxSpin = std::numeric_limits<float>::infinity();
    /// Any number that the caller gives a meaning, for rays to tell boxes apart.
    int layer = 0;
};

/// A box in a `PhysicsWorld`, which owns it.
class RigidBody {
public:
    explicit RigidBody(const BoxSettings& settings);
    ~RigidBody();

    Pose GetPose() const;
    /// Puts it there without any speed.
    void Place(const Pose& pose);
    void ApplyImpulse(Vec3 linear, Vec3 angular);
    /// A body that has come to rest is put to sleep, and then does not move at all.
    bool IsMoving() const;

    void IgnoreCollisions(const RigidBody& other, bool ignore);

private:
    friend class PhysicsWorld;
    struct Parts;

    void LimitSpin();

    std::unique_ptr<Parts> parts;
};

/// Boxes that fall and collide. Time passes only in `Step`, and the same calls always give the same motion.
class PhysicsWorld {
public:
    explicit PhysicsWorld(Vec3 gravity);
    ~PhysicsWorld();

    RigidBody& AddBox(const BoxSettings& settings);
    void Step(float seconds);

    /// How far the nearest box of a layer is along a ray, whose direction has length 1.
    std::optional<float> Raycast(Vec3 origin, Vec3 direction, float maxDistance, int layer) const;

private:
    struct Parts;

    // The simulation touches its bodies as it ends, so they are declared first.
    std::vector<std::unique_ptr<RigidBody>> bodies;
    std::unique_ptr<Parts> parts;
};

} // namespace Engine
