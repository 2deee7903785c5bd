#pragma once

#include "content/ContentWorld.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Kestrun {

/// One thing that can be granted to the player. The kinds are in Rewards.h.
class Reward {
public:
    virtual ~Reward() = default;

    /// Reads a reward text of the content: "soft", "hard", "key", "dieshards;ID", "spell;ID", "hero;NAME;TIER" or
    /// "consumable;ID". Throws `std::invalid_argument` for anything else.
    static std::shared_ptr<Reward> Parse(std::string_view rewardString, int rewardAmount);
    static std::shared_ptr<Reward> FirstWinReward(const ContentWorld::ParsedLevel& level);
    static std::shared_ptr<Reward> ChallengeReward(const ContentWorld::ParsedLevel& level);

    /// Grants it, each time it is called.
    virtual void Claim() const = 0;
    /// For debugging, not for the player.
    virtual std::string ToString() const = 0;
};

using RewardList = std::vector<std::shared_ptr<Reward>>;

} // namespace Kestrun
