/*
 * Turns a level's challenge id and value into a Challenge object and tests a won battle against it
 * for each slot. CheckChallenges records the slots that were met and returns them as flags.
 */
#include "data/challenges/ChallengesManager.h"

#include "data/records/LevelData.h"

#include <stdexcept>

namespace Kestrun {

// The index is only checked for range, 0 to 2, and does not affect which challenge is built.
std::unique_ptr<Challenge> ChallengesManager::GetChallenge(const ContentWorld::ParsedLevel& level, int challengeIndex) {
    if (challengeIndex < 0 || challengeIndex >= std::ssize(ChallengeFlags{}))
        throw std::out_of_range(fmt::format("A level has no challenge slot {}.", challengeIndex));

    using enum LevelChallengeID;
    const int value = level.challengeValue;
    switch (level.challengeID) {
    case Victory: return std::make_unique<VictoryChallenge>();
    case WinAboveXHealth: return std::make_unique<HealthChallenge>(static_cast<float>(value));
    // Asks for a loss of at least the value: with 20, losing 20 or more health meets it.
    case WinLosingXHealth: return std::make_unique<HealthLostChallenge>(value);
    // The limit is inclusive: with 5, a win on turn 5 still counts.
    case WinBelowXTurns: return std::make_unique<MaxTurnsChallenge>(value);
    case KillXEnemiesWithVenom: return std::make_unique<KillWithPoisonChallenge>(value);
    case StackXVenomOnOne: return std::make_unique<StackPoisonChallenge>(value);
    case KillEnemyWithShackle: return std::make_unique<KillShackledEnemyChallenge>();
    case KillXEnemiesInOneTurn: return std::make_unique<KillEnemiesInOneTurnChallenge>(value);
    case KillWithCounter: return std::make_unique<KillWithCounterChallenge>();
    case KillEnemyWithMark: return std::make_unique<KillEnemyWithMarkChallenge>();
    case KillWithUntapped: return std::make_unique<KillWithUntappedDieChallenge>();
    case StackXStressOnOne: return std::make_unique<StackStressChallenge>(value);
    case KillXWithTorment: return std::make_unique<KillEnemiesWithTormentChallenge>(value);
    case WinWithNoBuff: return std::make_unique<NoBuffsChallenge>();
    }
    throw ContentError(fmt::format("Challenge type not supported: {}", level.challengeID));
}

// Slots are only ever marked, never cleared, so a worse win keeps earlier successes. A caller that
// needs the earlier flags must read them before this call.
ChallengeFlags ChallengesManager::CheckChallenges(LevelData& levelData, const WonBattle& battle) {
    const auto* level = ContentWorld::Instance().GetLevel(levelData.UniqueID());
    if (!level)
        throw ContentError(fmt::format("There is no level {}.", levelData.UniqueID()));

    ChallengeFlags met{};
    for (std::size_t slot = 0; slot < met.size(); ++slot) {
        // Every slot gets the same challenge and battle, so the flags come out all true or all
        // false.
        met[slot] = GetChallenge(*level, static_cast<int>(slot))->ConditionsMet(battle);
        if (met[slot])
            levelData.ChallengeDatas()[slot].Complete();
    }
    return met;
}

} // namespace Kestrun
