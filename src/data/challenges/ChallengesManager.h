#pragma once

#include "content/ContentWorld.h"
#include "core/Manager.h"
#include "data/campaign/GameResultData.h"
#include "data/challenges/Challenges.h"

#include <memory>

namespace Kestrun {

/// Judges the challenges of a won level. It needs no `Init`.
class ChallengesManager final : public Core::Manager<ChallengesManager> {
public:
    /// All three slots of a level hold the same challenge. Throws for an index that is no slot, and for an unknown
    /// kind of challenge.
    static std::unique_ptr<Challenge> GetChallenge(const ContentWorld::ParsedLevel& level, int challengeIndex);

    /// Gives the slots that this battle met, whether or not an earlier one did, and marks them in the record without
    /// saving.
    static ChallengeFlags CheckChallenges(LevelData& levelData, const WonBattle& battle);
};

} // namespace Kestrun
