/*
 * Fills the three reward views from a level and its result, then marks them as claimed or missed.
 * A loss marks all three as missed and stops there; otherwise the rewards paid by this battle are
 * animated.
 */
#include "screens/summary/SummaryRewardsView.h"

#include "data/campaign/GameResultData.h"
#include "data/records/LevelData.h"
#include "data/rewards/Reward.h"
#include "screens/world/map/LevelRewardView.h"
#include "ui/rewards/RewardView.h"

namespace Kestrun {

void SummaryRewardsView::SetLevelRewards(const ContentWorld::ParsedLevel& level, const GameResultData& result) {
    firstWinRewardView->SetReward(Reward::FirstWinReward(level));
    firstWinRewardView->SetDescription(LevelChallengeID::Victory, 0);
    challengeRewardView->SetReward(Reward::ChallengeReward(level));
    if (result.CompletedLevel().IsCompleted())
        challengeRewardView->SetDescription(level.challengeID, level.challengeValue);
    else
        challengeRewardView->SetHiddenDescription();
    xpRewardView->SetXpReward(result.GainedExp());

    if (result.GameResult() == GameResult::Lose) {
        // Meant: the experience looks missed too, although it is kept.
        for (const auto& view : AllRewardViews())
            view->SetClaimed(false, false);
        return;
    }

    // `front` needs at least one entry, and is read only after a loss has returned.
    const bool challengeMet = result.CompletedChallenges().front();
    // Marked as claimed after a repeated win too, but animated only for the first.
    firstWinRewardView->SetClaimed(true, false);
    challengeRewardView->SetClaimed(challengeMet, false);
    if (result.FirstWin())
        firstWinRewardView->rewardView->PlayAnim();
    // Unlike the first win, a challenge pays every time that it is met.
    if (challengeMet)
        challengeRewardView->rewardView->PlayAnim();
}

// Call it after `SetLevelRewards`, which would put the result's own amount back.
void SummaryRewardsView::OverrideXpGained(int amount) {
    xpRewardView->SetXpReward(amount);
}

} // namespace Kestrun
