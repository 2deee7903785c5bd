#pragma once

#include "data/rewards/Reward.h"
#include "utility/Prelude.h"

#include <span>
#include <vector>

namespace Kestrun {

class RewardView;

/// Shows rewards as a row of big tiles over a row of small ones: hero cards first, then shards, then currencies.
class SpecialOfferItemsLayout final : public Component {
public:
    using Rewards = std::span<const std::shared_ptr<Reward>>;

    void ShowItems(RewardList rewards) const;
    /// Small ones first.
    std::vector<Ref<RewardView>> RewardViews() const;

    void SetBigRewards(Rewards rewards) const { SetRewards(bigViews, rewards); }
    void SetSmallRewards(Rewards rewards) const;
    /// Rewards beyond the tiles are left out, and tiles beyond the rewards hidden.
    static void SetRewards(const std::vector<Ref<RewardView>>& tiles, Rewards rewards);

    std::vector<Ref<RewardView>> bigViews;
    Ref<Node> smallViewsParent;
    std::vector<Ref<RewardView>> smallViews;
};

} // namespace Kestrun
