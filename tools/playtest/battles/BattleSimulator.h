#pragma once

#include "playtest/battles/RandomSetUp.h"
#include "playtest/battles/RulesOnlyGame.h"

#include <cstdint>
#include <functional>

namespace Playtest {

/// Plays single battles on the rules alone, each of which depends on its seed and on nothing played before.
class BattleSimulator {
public:
    struct Result {
        Outing outing;
        BattleReport report;
    };

    /// `setUp` rewrites the save and draws what is played. A `Failure` of the battle is passed on with the seed.
    Result Play(std::uint64_t seed, const std::function<Outing()>& setUp = SetUpAnyBattle);

private:
    RulesOnlyGame game{RulesOnlyGame::Save::Blank};
};

} // namespace Playtest
