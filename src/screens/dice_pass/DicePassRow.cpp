/*
 * Shows the rewards of a tier and lets an open, unclaimed one be claimed by a tap. The row hands
 * each view a callback that records the claim with DicePassManager; the view runs it and then
 * grants the reward.
 */
#include "screens/dice_pass/DicePassRow.h"

#include "data/dice_pass/DicePassManager.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Text.h"
#include "ui/rewards/RewardView.h"

#include <utility>

namespace Kestrun {

void DicePassRewardView::SetReward(std::shared_ptr<const Reward> reward, State state,
                                   std::function<void()> recordClaim) {
    // Drops the subscription of an earlier reward, so a view that is filled again as hidden,
    // claimed or locked no longer answers taps.
    clicks = {};
    SetActive(reward != nullptr);
    if (!reward)
        return;
    rewardView->SetReward(std::move(reward));
    claimedTick->SetActive(state.claimed);
    lockIcon->SetActive(state.locked);
    onClaim = std::move(recordClaim);
    if (!state.claimed && !state.locked)
        clicks = button->OnClick().Subscribe([this] { Claim(); });
}

void DicePassRewardView::Claim() {
    // Goes first, so that a second tap can't grant the reward again.
    clicks = {};
    // Granting saves, and that save must already hold the claim.
    onClaim();
    rewardView->Reward()->Claim();
    claimedTick->SetActive(true);
}

void DicePassRow::Init(const DicePass::Tier& tier, DicePassRewardView::State free,
                       DicePassRewardView::State premium) const {
    // The callbacks take the level by value because they run on a later tap, when `tier` may be
    // gone.
    const int level = tier.id;
    regularRewardView->SetReward(tier.freeReward, free,
                                 [level] { DicePassManager::Instance()->ClaimRegularReward(level); });
    premiumRewardView->SetReward(tier.premiumReward, premium,
                                 [level] { DicePassManager::Instance()->ClaimPremiumReward(level); });
    tierText->SetText(std::to_string(level));
}

} // namespace Kestrun
