#pragma once

#include "content/ContentWorld.h"
#include "utility/Prelude.h"

#include <array>

namespace Kestrun {

class GameResultData;
class LevelRewardView;

/// The three things that a battle can pay, and which of them this one did.
class SummaryRewardsView final : public Component {
public:
    /// Also sends what was won flying to its counter.
    void SetLevelRewards(const ContentWorld::ParsedLevel& level, const GameResultData& result);
    void OverrideXpGained(int amount);
    std::array<Ref<LevelRewardView>, 3> AllRewardViews() const {
        return {firstWinRewardView, challengeRewardView, xpRewardView};
    }

    Ref<LevelRewardView> firstWinRewardView;
    Ref<LevelRewardView> challengeRewardView;
    Ref<LevelRewardView> xpRewardView;
};

} // namespace Kestrun
