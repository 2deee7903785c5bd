#pragma once

#include "battle/BattleFwd.h"

#include <vector>

namespace Kestrun::Gameplay {

/// Where the dice of one side are thrown. Faces are numbered from 1 to 6.
/// A forced change of phase may stop any of the routines half-way, and a die may be removed while one runs.
class IDiceTable {
public:
    virtual ~IDiceTable() = default;

    /// Gives a new die its body. The die has its owner and its sides; its top face is read right afterwards.
    virtual void Add(GameplayDie& die) = 0;
    /// The die is about to be destroyed.
    virtual void Remove(GameplayDie& die) = 0;

    virtual int TopFace(const GameplayDie& die) = 0;
    virtual bool IsMoving(const GameplayDie&) const { return false; }
    /// From the middle of the table, in the units of its physics, in which a die's edge is 1.
    virtual float DistanceFromTable(const GameplayDie&) const { return 0.f; }

    /// Takes the dice off the table, to their throwing spots, at the start of a turn.
    virtual Routine Grab(GameplayDice) { return {}; }
    /// Before every throw: for a reroll, shrinks each die away and puts it at the spawn point; then waits one frame
    /// and one physics step.
    virtual Routine PrepareThrow(GameplayDice, bool /*isReroll*/) { return {}; }
    /// Ends when the dice lie still. The n-th die shows the n-th forced side, as far as those go.
    virtual Routine Throw(GameplayDice dice, bool isReroll, std::vector<int> forcedSides) = 0;
    /// Jumps to the end of a running throw.
    virtual void Skip() {}

    /// Glides a die that lies still to its slot, and squares it.
    virtual Routine ReturnHome(Ref<GameplayDie>) { return {}; }
    virtual void ReturnHomeAtOnce(GameplayDie&) {}
    /// Puts a die back on its slot as it is, and stops it.
    virtual void RestartPosition(GameplayDie&) {}
    /// Eases the die back to its normal size.
    virtual void RestoreSize(GameplayDie&) {}
};

} // namespace Kestrun::Gameplay
