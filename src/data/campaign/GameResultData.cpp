/*
 * Builds the outcome of one battle and works out which challenges are new.
 */
#include "data/campaign/GameResultData.h"

#include <algorithm>

namespace Kestrun {

GameResultData::GameResultData(Kestrun::GameResult gameResult, LevelData& completedLevel,
                               const ChallengeFlags& previouslyCompleted, const ChallengeFlags& completed,
                               int gainedExp, bool firstWin)
    : gameResult(gameResult),
      completedLevel(&completedLevel),
      completedChallenges(completed),
      gainedExp(gainedExp),
      firstWin(firstWin) {
    // Slot by slot: met {true, true, false} against earlier {true, false, false} gives {false,
    // true, false}.
    std::ranges::transform(completed, previouslyCompleted, newCompletedChallenges.begin(),
                           [](bool now, bool before) { return now && !before; });
}

} // namespace Kestrun
