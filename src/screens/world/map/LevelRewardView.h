#pragma once

#include "content/enums/WorldEnums.h"
#include "utility/Prelude.h"

#include <memory>
#include <string>

namespace Engine {
class Text;
} // namespace Engine

namespace Kestrun {

class Reward;
class RewardView;

/// One of a level's rewards, with what has to be done for it.
class LevelRewardView final : public Component {
public:
    /// Empty for a kind of challenge that does not exist.
    static std::string GetChallengeDescription(LevelChallengeID id, int amount);

    void SetReward(std::shared_ptr<const Reward> reward);
    void SetXpReward(int amount);
    void SetDescription(LevelChallengeID id, int amount) { SetDescription(GetChallengeDescription(id, amount)); }
    void SetDescription(std::string text);
    void SetHiddenDescription();

    /// Both show it as on offer; the second leaves the `unknown` mark as it is.
    void SetNonClaimable();
    void SetUnknown();
    /// A reward that was missed is gray, and so is one that was taken if `forceGrayout` is set.
    void SetClaimed(bool value, bool forceGrayout);
    bool Claimed() const { return claimed; }
    void EnableStars(bool enable) { starFill->SetActive(enable); }
    void SetGrayedOut(bool grayed);

    Ref<Node> starFill;
    Ref<Node> border;
    Ref<Node> tick;
    Ref<Node> unknown;
    Ref<Text> descriptionText;
    Ref<RewardView> rewardView;

private:
    bool claimed = false;
};

} // namespace Kestrun
