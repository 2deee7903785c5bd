/*
 * Wraps Bullet's rigid body simulation for boxes. `AddBox` creates a body that the world owns and
 * registers it with Bullet; `Step` advances them all and then limits their spin. Poses are read
 * straight from the bodies, without motion states. The layer of a box is stored as Bullet's user
 * index, which `Raycast` uses to pick the boxes that a ray can hit.
 */
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

namespace Engine {
namespace {

/// A body that stays below both speeds for this long falls asleep.
constexpr float SleepSpeed = 0.25f;
constexpr float SleepSpin = 0.4f;
constexpr float SleepDelay = 0.08f;

/// The default pools are for thousands of contacts, and take longer to set up than a few boxes take to fall.
constexpr int ContactPoolSize = 64;

btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

btTransform ToBullet(const Pose& pose) {
    const Quat& turn = pose.rotation;
    // Bullet takes the real part of a quaternion last, while `Quat` takes it first, so the order
    // changes here and back again in `GetPose`.
    return btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), ToBullet(pose.position));
}

btRigidBody::btRigidBodyConstructionInfo Describe(const BoxSettings& settings, btBoxShape& shape) {
    btVector3 inertia(0.f, 0.f, 0.f);
    // A mass of 0 leaves the inertia at zero, and Bullet then treats the body as static.
    shape.calculateLocalInertia(settings.mass, inertia);

    btRigidBody::btRigidBodyConstructionInfo info(settings.mass, nullptr, &shape, inertia);
    info.m_startWorldTransform = ToBullet(settings.pose);
    info.m_friction = settings.friction;
    info.m_restitution = settings.bounciness;
    info.m_linearDamping = settings.drag;
    info.m_angularDamping = settings.angularDrag;
    info.m_linearSleepingThreshold = SleepSpeed;
    info.m_angularSleepingThreshold = SleepSpin;
    return info;
}

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = ContactPoolSize;
    info.m_defaultMaxCollisionAlgorithmPoolSize = ContactPoolSize;
    return info;
}

/// Finds the nearest hit on one layer.
class LayerRay final : public btCollisionWorld::ClosestRayResultCallback {
public:
    LayerRay(const btVector3& from, const btVector3& to, int layer)
        : ClosestRayResultCallback(from, to), layer(layer) {}

    // Replaces Bullet's own group and mask filter. The layer must match exactly; it is a number,
    // not a set of bits.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return static_cast<const btCollisionObject*>(proxy->m_clientObject)->getUserIndex() == layer;
    }

private:
    int layer;
};

} // namespace

struct RigidBody::Parts {
    // Bullet wants half the extent of a box: a size of 2 becomes 1 to each side of the center. The
    // body keeps a pointer to the shape, so the shape is declared first and outlives it.
    explicit Parts(const BoxSettings& settings)
        : shape(ToBullet(settings.size / 2.f)), body(Describe(settings, shape)), maxSpin(settings.maxSpin) {
        body.setUserIndex(settings.layer);
    }

    btBoxShape shape;
    btRigidBody body;
    float maxSpin;
};

RigidBody::RigidBody(const BoxSettings& settings) : parts(std::make_unique<Parts>(settings)) {}

RigidBody::~RigidBody() = default;

Pose RigidBody::GetPose() const {
    const btVector3& origin = parts->body.getCenterOfMassPosition();
    const btQuaternion turn = parts->body.getOrientation();
    return {{origin.x(), origin.y(), origin.z()}, {turn.w(), turn.x(), turn.y(), turn.z()}};
}

void RigidBody::Place(const Pose& pose) {
    parts->body.setLinearVelocity({0.f, 0.f, 0.f});
    parts->body.setAngularVelocity({0.f, 0.f, 0.f});
    parts->body.setCenterOfMassTransform(ToBullet(pose));
    // A sleeping body would otherwise hang where it was put instead of falling.
    parts->body.activate();
}

void RigidBody::ApplyImpulse(Vec3 linear, Vec3 angular) {
    // A sleeping body is not simulated, so it has to wake for the impulse to move it.
    parts->body.activate();
    parts->body.applyCentralImpulse(ToBullet(linear));
    parts->body.applyTorqueImpulse(ToBullet(angular));
    LimitSpin();
}

bool RigidBody::IsMoving() const {
    // Tests for exactly zero, which works because Bullet clears both speeds of a body that it puts
    // to sleep. One that merely creeps still counts as moving.
    return !parts->body.getLinearVelocity().isZero() || !parts->body.getAngularVelocity().isZero();
}

void RigidBody::IgnoreCollisions(const RigidBody& other, bool ignore) {
    const btRigidBody* otherBody = &other.parts->body;
    // Bullet adds an entry each time it is told to ignore a body, without looking for an earlier
    // one. Acting only on a change keeps one entry, which one later call can remove.
    const bool ignored = !parts->body.checkCollideWithOverride(otherBody);
    if (ignore != ignored)
        parts->body.setIgnoreCollisionCheck(otherBody, ignore);
}

void RigidBody::LimitSpin() {
    const btVector3 spin = parts->body.getAngularVelocity();
    // Keeps the axis and shortens the length: with a limit of 5, a spin of (0, 6, 8), whose length
    // is 10, becomes (0, 3, 4). The default limit of infinity is never passed.
    if (spin.length() > parts->maxSpin)
        parts->body.setAngularVelocity(spin.normalized() * parts->maxSpin);
}

struct PhysicsWorld::Parts {
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // The world keeps pointers to the four members above, so it comes last and is destroyed first.
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

PhysicsWorld::PhysicsWorld(Vec3 gravity) : parts(std::make_unique<Parts>()) {
    // Bullet keeps this one setting for the whole process.
    gDeactivationTime = SleepDelay;
    parts->world.setGravity(ToBullet(gravity));
    // Bounds are then refreshed only for active bodies, which saves work on sleeping ones.
    parts->world.setForceUpdateAllAabbs(false);
}

PhysicsWorld::~PhysicsWorld() = default;

RigidBody& PhysicsWorld::AddBox(const BoxSettings& settings) {
    // Each box is allocated separately, so the returned reference and Bullet's pointer stay valid
    // when the vector grows.
    RigidBody& box = *bodies.emplace_back(std::make_unique<RigidBody>(settings));
    parts->world.addRigidBody(&box.parts->body);
    return box;
}

void PhysicsWorld::Step(float seconds) {
    // With 0 substeps, Bullet advances by exactly `seconds` in one step, instead of cutting time
    // into fixed steps and carrying over a rest.
    parts->world.stepSimulation(seconds, 0);
    // Collisions during the step can add spin, so the limit is applied again after it.
    for (const auto& body : bodies)
        body->LimitSpin();
}

std::optional<float> PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance, int layer) const {
    LayerRay ray(ToBullet(origin), ToBullet(origin + direction * maxDistance), layer);
    parts->world.rayTest(ray.m_rayFromWorld, ray.m_rayToWorld, ray);
    if (!ray.hasHit())
        return std::nullopt;
    // The fraction runs from 0 at the origin to 1 at the far end: 0.25 of a ray of 8 is a distance
    // of 2.
    return ray.m_closestHitFraction * maxDistance;
}

} // namespace Engine
