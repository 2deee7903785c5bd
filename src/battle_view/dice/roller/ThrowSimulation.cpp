/*
 * Plays a whole throw in a physics world of its own and hands back the poses of the last try, one
 * recording for each die. Each try pushes the dice, then steps the world and saves every pose
 * until they have lain still for a few steps or the time runs out. Run repeats that while a die is
 * not flat on the ground, first from the start poses and then from where the dice lie. The bodies
 * belong to the world, and the dice only refer to them.
 */
#include "battle_view/dice/roller/ThrowSimulation.h"

#include "battle_view/dice/roller/TableBodies.h"

#include <algorithm>
#include <numbers>

namespace Kestrun::FakeDiceRoller {
namespace {

constexpr Vec3 Gravity{0.f, -70.f, 0.f};
constexpr BoxSettings DieBox{
    .mass = 1.f, .friction = 0.36f, .bounciness = 0.36f, .drag = 0.05f, .angularDrag = 0.3f, .maxSpin = 20.f};

constexpr int Restarts = 3;
/// These begin from where the dice lie.
constexpr int FurtherTries = 5;
// Ten seconds of simulated time, so that a die that never comes to rest cannot hold up the caller
// for good.
constexpr int MaxSteps = static_cast<int>(10.f / Time::FixedDeltaTime);
constexpr int SettleSteps = 5;

constexpr float GroundRayLength = 10.f;
// A flat die has its middle at 0.5 and passes up to 0.55. One balanced on an edge is at about
// 0.71, and one flat on top of another at 1.5.
constexpr float GroundTolerance = 0.05f;

// The sign is drawn apart from the size, so a range of 100 to 500 gives -500 to -100 or 100 to
// 500, and never a weak spin near zero.
float RandomTorque(Vec2 range) {
    const float magnitude = Random::Range(range.x, range.y);
    return Random::Value() < 0.5f ? -magnitude : magnitude;
}

/// One throw, in a world of its own.
class Simulation {
public:
    Simulation(const TableShape& table, Thrower thrower, const std::vector<Pose>& starts, const ThrowSettings& settings)
        : entry(AddTableBodies(world, table, thrower)), thrower(thrower), settings(settings) {
        for (const Pose& start : starts) {
            BoxSettings box = DieBox;
            box.pose = start;
            dice.push_back({world.AddBox(box), start, {}});
        }
    }

    std::vector<Recording> Run() {
        Try();
        // With the first try this makes 1 + 3 + 5 = 9. Retries 0 to 2 go back to the start poses,
        // 3 to 7 push the dice from where they are.
        for (int retry = 0; retry < Restarts + FurtherTries && !AreDiceGrounded(); ++retry) {
            if (retry < Restarts)
                LoadDiceInitialState();
            Try();
        }

        std::vector<Recording> recordings;
        recordings.reserve(dice.size());
        for (ThrownDie& die : dice)
            recordings.push_back(std::move(die.recording));
        return recordings;
    }

private:
    struct ThrownDie {
        RigidBody& body;
        Pose initialPose;
        Recording recording;
    };

    void Try() {
        for (ThrownDie& die : dice)
            PhysicalRoll(die);
        // The pose before any movement comes first. With the step after it and the loop's, a
        // recording holds at most MaxSteps + 2 poses.
        SaveDiceState();
        Step();
        for (int step = 0, stillSteps = 0; step < MaxSteps && stillSteps < SettleSteps; ++step) {
            // One moving die sets the count back to 0, so all must be still at five checks in a
            // row; a die that halts for a moment at the top of a bounce does not end the try.
            stillSteps = AreDiceMoving() ? 0 : stillSteps + 1;
            Step();
        }
    }

    void PhysicalRoll(ThrownDie& die) const {
        // A die's mass is 1, so an impulse equals the change in speed and the velocity can be used
        // as it is. By default y ends between -8 and -5: still downwards.
        Vec3 impulse{settings.rampThrowVelocity.x * ThrowDirection(thrower), settings.rampThrowVelocity.y, 0.f};
        if (settings.randomizeVelocity)
            impulse.y += Random::Range(settings.forceRandom.x, settings.forceRandom.y);
        const Vec2 range = settings.torqueRandom;
        const Vec3 torque{RandomTorque(range), RandomTorque(range), RandomTorque(range)};

        die.recording.clear();
        // This does not move the die: the pose is the start that LoadDiceInitialState has just
        // restored, or the place where the last try left it.
        die.body.Place(die.body.GetPose());
        die.body.ApplyImpulse(impulse, torque);
    }

    void Step() {
        for (ThrownDie& die : dice)
            entry.Guard(die.body);
        world.Step(Time::FixedDeltaTime);
        SaveDiceState();
    }

    void SaveDiceState() {
        for (ThrownDie& die : dice)
            die.recording.push_back(die.body.GetPose());
    }

    void LoadDiceInitialState() {
        for (ThrownDie& die : dice)
            die.body.Place(die.initialPose);
    }

    bool AreDiceMoving() const {
        return std::ranges::any_of(dice, [](const ThrownDie& die) { return die.body.IsMoving(); });
    }

    // Measures from each die's middle straight down to the ground layer. No hit counts as not
    // grounded. Without dice the answer is true, so Run makes a single try.
    bool AreDiceGrounded() const {
        return std::ranges::all_of(dice, [this](const ThrownDie& die) {
            const auto height =
                world.Raycast(die.body.GetPose().position, {0.f, -1.f, 0.f}, GroundRayLength, GroundLayer);
            return height && *height <= RestingHeight + GroundTolerance;
        });
    }

    // Must stay declared before `entry`: members are built in this order, and AddTableBodies fills
    // the world to make the wall.
    PhysicsWorld world{Gravity};
    OneWayWall entry;
    Thrower thrower;
    ThrowSettings settings;
    std::vector<ThrownDie> dice;
};

} // namespace

Quat RandomRotation() {
    // Shoemake's method: a point on each of two circles whose squared radii add up to 1.
    const auto onCircle = [](float radius) {
        const float angle = 2.f * std::numbers::pi_v<float> * Random::Value();
        return Vec2(std::sin(angle), std::cos(angle)) * radius;
    };
    // A share of 0.36 gives radii of 0.8 and 0.6, and 0.64 + 0.36 = 1, so the quaternion has unit
    // length without being normalised.
    const float share = Random::Value();
    const Vec2 first = onCircle(std::sqrt(1.f - share));
    const Vec2 second = onCircle(std::sqrt(share));
    return {first.x, first.y, second.x, second.y};
}

std::vector<Recording> SimulateThrow(const TableShape& table, Thrower thrower, const std::vector<Pose>& starts,
                                     const ThrowSettings& settings) {
    return Simulation(table, thrower, starts, settings).Run();
}

} // namespace Kestrun::FakeDiceRoller
