/*
 * Plays one battle from a seed and adds the seed to any failure, so that it can be repeated.
 */
#include "playtest/battles/BattleSimulator.h"

#include "playtest/hands/Failure.h"
#include "utility/Prelude.h"

namespace Playtest {

using namespace Kestrun;

BattleSimulator::Result BattleSimulator::Play(std::uint64_t seed, const std::function<Outing()>& setUp) {
    // Must come before the set-up, whose draws also have to follow the seed.
    Random::SetSource(std::make_unique<SeededRandom>(seed));
    const Outing outing = setUp();
    outing.Select();
    try {
        return {outing, game.PlaySelectedBattle()};
    } catch (const Failure& failure) {
        throw Failure("Seed {} ({}): {}", seed, outing.ToString(), failure.what());
    }
}

} // namespace Playtest
