#pragma once

#include <array>

namespace Kestrun {

class LevelData;

enum class GameResult { Win, Lose };

/// One flag for each of a level's challenge slots.
using ChallengeFlags = std::array<bool, 3>;

/// How a battle ended, for the summary, the tutorials and the dice pass. It is not saved.
class GameResultData {
public:
    GameResultData(Kestrun::GameResult gameResult, LevelData& completedLevel, const ChallengeFlags& previouslyCompleted,
                   const ChallengeFlags& completed, int gainedExp, bool firstWin);

    Kestrun::GameResult GameResult() const { return gameResult; }
    /// The record of the level that was played, also after a defeat.
    LevelData& CompletedLevel() const { return *completedLevel; }
    /// The challenges met in this battle.
    const ChallengeFlags& CompletedChallenges() const { return completedChallenges; }
    /// Those of them that no earlier battle had met.
    const ChallengeFlags& NewCompletedChallenges() const { return newCompletedChallenges; }
    int GainedExp() const { return gainedExp; }
    bool FirstWin() const { return firstWin; }

private:
    Kestrun::GameResult gameResult;
    LevelData* completedLevel;
    ChallengeFlags completedChallenges;
    ChallengeFlags newCompletedChallenges{};
    int gainedExp;
    bool firstWin;
};

} // namespace Kestrun
