#pragma once

#include "engine/app/SteppedApplication.h"
#include "playtest/hands/TempFolder.h"

#include <cstdint>
#include <string>

namespace Playtest {

/// How a simulated battle went.
struct BattleReport {
    /// A battle is undecided when it goes on soundly, but neither side gets the better of the other.
    enum class Outcome { Won, Lost, Undecided };

    Outcome outcome = Outcome::Undecided;
    int turns = 0;
    int moves = 0;
    int heroHealth = 0;
    /// The level, the hero and its dice, in words.
    std::string setUp;

    bool operator==(const BattleReport&) const = default;
};

/// The game's rules and shipped content with no screen and no save file, to play battles in. One can exist at a time.
class BattleSimulator {
public:
    BattleSimulator();

    /// Draws a level, a hero, dice and spells, and lets a `SensiblePlayer` fight. The seed alone decides it all,
    /// whatever was played before. Throws a `Failure` if the battle gets stuck, logs an error or breaks an invariant.
    BattleReport Play(std::uint64_t seed);

private:
    void Fight(BattleReport& report);
    void WaitForMoveOrResult();

    TempFolder dataFolder;
    Engine::SteppedApplication app;
};

} // namespace Playtest
