/*
 * Rebuilds the tiles for a promo code's rewards, then makes all their icons fly from the middle of
 * the content area.
 */
#include "ui/settings/RedeemCodeRewardPopup.h"

#include "data/rewards/PromoCodeRewards.h"
#include "engine/widgets/layout/Layout.h"
#include "ui/rewards/RewardView.h"
#include "ui/widgets/screen/CanvasUtilities.h"

namespace Kestrun {

void RedeemCodeRewardPopup::Open(const PromoCodeRewards& promo) {
    SetActive(true);
    CanvasUtilities::ClearChild(*content);
    rewardViews.clear();
    for (const auto& reward : promo.Rewards()) {
        RewardView& view = rewardViewPrefab.Instantiate(*content);
        view.SetReward(reward);
        view.DisableTick();
        rewardViews.emplace_back(view);
    }

    // The tiles were only just added, so the layout must be brought up to date before `WorldRect`
    // is read.
    Layout::Flush();
    for (const auto& view : rewardViews)
        view->PlayAnim(content->WorldRect().Centre());
}

} // namespace Kestrun
