#pragma once

#include "data/dice_pass/DicePass.h"
#include "utility/Prelude.h"

#include <functional>
#include <memory>

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Kestrun {

class RewardView;

/// One reward of the dice pass, which a touch claims once it is reached.
class DicePassRewardView final : public Component {
public:
    struct State {
        bool claimed = false;
        bool locked = false;
    };

    /// `recordClaim` notes the claim in the pass. Without a reward the view hides.
    void SetReward(std::shared_ptr<const Reward> reward, State state, std::function<void()> recordClaim);
    /// Only hides the lock: the reward can be claimed from the panel's next opening.
    void Unlock() const { lockIcon->SetActive(false); }

    Ref<RewardView> rewardView;
    Ref<Node> claimedTick;
    Ref<Node> lockIcon;
    Ref<Button> button;

private:
    void Claim();

    std::function<void()> onClaim;
    Subscription clicks;
};

/// One tier of the dice pass, with its free and its premium reward.
class DicePassRow final : public Component {
public:
    void Init(const DicePass::Tier& tier, DicePassRewardView::State free, DicePassRewardView::State premium) const;
    void UnlockPremiumReward() const { premiumRewardView->Unlock(); }

    Ref<DicePassRewardView> regularRewardView;
    Ref<DicePassRewardView> premiumRewardView;
    Ref<Text> tierText;
};

} // namespace Kestrun
