/*
 * Sorts an offer's rewards by kind, gives the first few big tiles and passes the others to the
 * small row. The two parts are views into the sorted list, which ShowItems holds by value until
 * both rows are filled.
 */
#include "shop/view/offer_items/SpecialOfferItemsLayout.h"

#include "data/rewards/Rewards.h"
#include "engine/widgets/layout/Layout.h"
#include "ui/rewards/RewardView.h"

#include <algorithm>

namespace Kestrun {
namespace {

int Rank(const std::shared_ptr<Reward>& reward) {
    if (dynamic_cast<const HeroReward*>(reward.get()))
        return 0;
    if (dynamic_cast<const DieShardsReward*>(reward.get()))
        return 1;
    return dynamic_cast<const CurrencyReward*>(reward.get()) ? 2 : 3;
}

// Five rewards make one big and four small; from six on, all are small.
std::size_t BigTilesFor(std::size_t rewards) {
    if (rewards <= 2)
        return rewards;
    return rewards <= 5 ? 1 : 0;
}

} // namespace

void SpecialOfferItemsLayout::ShowItems(RewardList rewards) const {
    // Stable, so rewards of equal rank keep the order they came in.
    std::ranges::stable_sort(rewards, {}, Rank);
    const std::size_t bigTiles = BigTilesFor(rewards.size());
    SetBigRewards(Rewards(rewards).first(bigTiles));
    SetSmallRewards(Rewards(rewards).subspan(bigTiles));
    // Tiles have just been switched on and off, so the rows are laid out again at once.
    Layout::RebuildNow(GetNode());
}

std::vector<Ref<RewardView>> SpecialOfferItemsLayout::RewardViews() const {
    auto views = smallViews;
    views.insert(views.end(), bigViews.begin(), bigViews.end());
    return views;
}

void SpecialOfferItemsLayout::SetSmallRewards(Rewards rewards) const {
    smallViewsParent->SetActive(!rewards.empty());
    SetRewards(smallViews, rewards);
}

void SpecialOfferItemsLayout::SetRewards(const std::vector<Ref<RewardView>>& tiles, Rewards rewards) {
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        tiles[i]->SetActive(i < rewards.size());
        if (i < rewards.size())
            tiles[i]->SetReward(rewards[i]);
    }
}

} // namespace Kestrun
