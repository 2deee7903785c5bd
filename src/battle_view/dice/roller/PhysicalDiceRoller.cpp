/*
 * Runs a throw in two stages: the simulation gives each die a whole recording, and a routine then
 * plays the recordings back pose by pose. Forced sides are applied between the two, when the end
 * is known but nothing has been shown. A throw counts as running as long as the replay routine
 * does, and Skip ends it early by loading the last poses.
 */
#include "battle_view/dice/roller/PhysicalDiceRoller.h"

#include "battle_view/dice/roller/PhysicalDie.h"
#include "engine/widgets/graphics/Cube.h"

#include <algorithm>

namespace Kestrun::FakeDiceRoller {
namespace {

constexpr float GrabDistance = 6.f;
constexpr float GrabWait = 0.6f;
constexpr float RerollSpeedScale = 2.f;

} // namespace

void PhysicalDiceRoller::AddDice(std::vector<Ref<PhysicalDie>> dice) {
    // Replacing the list during a replay would leave the old dice stuck in the middle of their
    // recordings.
    if (!IsSimulating())
        diceList = std::move(dice);
}

Routine PhysicalDiceRoller::GrabDice() {
    OnDiceGrab.Raise();
    const Vec3 away{0.f, 0.f, thrower == Thrower::Player ? -GrabDistance : GrabDistance};
    ForEachDie([&](PhysicalDie& die, std::size_t index) {
        die.MoveTo(table.Holder(index, thrower) + away, GrabDuration).SetEase(Ease::Linear);
    });
    // Longer than GrabDuration (0.6 s against 0.5 s), so the dice have left the table before they
    // are put at their spawn points.
    co_await WaitForSeconds(GrabWait);

    ForEachDie([this](PhysicalDie& die, std::size_t index) { SetToSpawnPoint(die, index); });
    OnDiceGrabFinished.Raise();
}

void PhysicalDiceRoller::SetToSpawnPoint(PhysicalDie& die, std::size_t holder) const {
    die.SetPosition(table.SpawnPoint(holder, thrower));
    die.SetRotation(RandomRotation());
}

void PhysicalDiceRoller::SimulateRoll(bool reroll, const std::vector<int>& fakeSides, bool autoSkip) {
    // Ends a throw that is still running, so that the new one starts from final poses.
    Skip();
    std::vector<Pose> starts;
    ForEachDie([&starts](PhysicalDie& die, std::size_t) { starts.push_back(die.GetPose()); });
    auto recordings = SimulateThrow(table, thrower, starts);
    // There is one start for each die still present, in list order, so walking the recordings in
    // that same order gives each die its own.
    ForEachDie([recording = recordings.begin()](PhysicalDie& die, std::size_t) mutable {
        die.SetRecording(std::move(*recording++));
    });
    // Has to follow the recordings, because the turn depends on the face on which each one ends.
    ForceSides(fakeSides);

    // A reroll halves the time between poses: a fixed step of 0.02 s becomes 0.01 s.
    replay = StartRoutine(Replay(Time::FixedDeltaTime / (reroll ? RerollSpeedScale : 1.f)));
    if (autoSkip)
        Skip();
}

void PhysicalDiceRoller::Skip() {
    // Stopped first, so that the routine can't go on after the dice have been put at their ends.
    replay.Stop();
    ForEachDie([](PhysicalDie& die, std::size_t) {
        die.LoadLastState();
        die.SetDefaultScale();
    });
}

// Meant: it runs on real time, even while the game is paused, and loads at most one pose a frame with no time carried
// over.
Routine PhysicalDiceRoller::Replay(float stepTime) {
    double lastStep = Time::UnscaledNow();
    while (AreDiceMoving()) {
        co_await NextFrame();
        if (Time::UnscaledNow() - lastStep < stepTime)
            continue;
        lastStep = Time::UnscaledNow();
        ForEachDie([](PhysicalDie& die, std::size_t) {
            die.LoadState();
            die.SetScaleWithHeight();
        });
    }
    ForEachDie([](PhysicalDie& die, std::size_t) { die.SetDefaultScale(); });
}

void PhysicalDiceRoller::ForceSides(const std::vector<int>& fakeSides) const {
    if (fakeSides.empty())
        return;
    ForEachDie([&fakeSides](PhysicalDie& die, std::size_t index) {
        // With {4} and two dice, the first ends on 4 and the second gets 0, which is no face and
        // leaves its throw as simulated.
        const int side = index < fakeSides.size() ? fakeSides[index] : 0;
        if (side >= 1 && side <= Cube::FaceCount)
            die.FakeToSide(side);
        else
            Log::Warning("Die {} of a forced throw has no side to show, and falls freely", index + 1);
    });
}

bool PhysicalDiceRoller::AreDiceMoving() const {
    return std::ranges::any_of(diceList, [](const Ref<PhysicalDie>& die) { return die && die->IsMoving(); });
}

// An enemy's dice may go at any moment, and the others keep their places in the list.
void PhysicalDiceRoller::ForEachDie(const std::function<void(PhysicalDie&, std::size_t)>& action) const {
    for (std::size_t index = 0; index < diceList.size(); ++index) {
        if (diceList[index])
            action(*diceList[index], index);
    }
}

} // namespace Kestrun::FakeDiceRoller
