#pragma once

#include "utility/Prelude.h"

#include <vector>

namespace Kestrun {

class PromoCodeRewards;
class RewardView;

/// A panel of the settings window that shows what a promo code has just paid.
class RedeemCodeRewardPopup final : public Component {
public:
    void Open(const PromoCodeRewards& promo);
    void Close() { SetActive(false); }
    /// The rewards were granted before the panel opened.
    void ClaimReward() { Close(); }

    Template<RewardView> rewardViewPrefab;
    Ref<Node> content;

private:
    std::vector<Ref<RewardView>> rewardViews;
};

} // namespace Kestrun
