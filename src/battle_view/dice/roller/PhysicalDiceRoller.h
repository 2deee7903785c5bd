#pragma once

#include "battle_view/dice/roller/TableShape.h"

#include <vector>

namespace Kestrun::FakeDiceRoller {

class PhysicalDie;

/// Throws the dice of one side. A throw is simulated whole and then replayed, so its result is known, and can be
/// replaced, before anything is seen.
class PhysicalDiceRoller final : public Component {
public:
    /// How long the dice take to leave the table when they are grabbed.
    static constexpr float GrabDuration = 0.5f;

    TableShape table;

    Event<> OnDiceGrab;
    Event<> OnDiceGrabFinished;

    explicit PhysicalDiceRoller(Thrower thrower) : thrower(thrower) {}

    /// The dice of the next grab or throw. Ignored during a throw.
    void AddDice(std::vector<Ref<PhysicalDie>> dice);
    /// Sweeps the dice off the table towards their thrower, and then puts them at their spawn points.
    Routine GrabDice();
    void SetToSpawnPoint(PhysicalDie& die, std::size_t holder = 0) const;

    /// The n-th die ends on the n-th of `fakeSides`, as far as those go. With `autoSkip` the throw is over at once.
    void SimulateRoll(bool reroll, const std::vector<int>& fakeSides, bool autoSkip);
    bool IsSimulating() const { return replay.IsRunning(); }
    /// Puts the dice of a running throw where it ends.
    void Skip();

private:
    Routine Replay(float stepTime);
    void ForceSides(const std::vector<int>& fakeSides) const;
    bool AreDiceMoving() const;
    void ForEachDie(const std::function<void(PhysicalDie&, std::size_t index)>& action) const;

    Thrower thrower;
    std::vector<Ref<PhysicalDie>> diceList;
    RoutineHandle replay;
};

} // namespace Kestrun::FakeDiceRoller
