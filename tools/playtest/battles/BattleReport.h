#pragma once

namespace Playtest {

/// How a battle went.
struct BattleReport {
    /// A battle is undecided when it goes on soundly, but neither side gets the better of the other.
    enum class Outcome { Won, Lost, Undecided };
    static constexpr int MostTurns = 200;

    Outcome outcome = Outcome::Undecided;
    int turns = 0;
    int moves = 0;
    /// What the hero has left.
    int healthPercent = 0;
    bool challengeMet = false;

    /// From the running battle, once that has a result.
    void NoteResult();

    bool IsWon() const { return outcome == Outcome::Won; }
    bool operator==(const BattleReport&) const = default;
};

} // namespace Playtest
