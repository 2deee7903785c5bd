/*
 * Places rewards on tiles that exist beforehand: ShowRewards hides them all, picks how many big
 * tiles to use, leaves out the small ones beneath these, and fills the rest in order. Visibility
 * is kept in each tile's canvas group alone, which is where ActiveViews reads it back.
 */
#include "shop/view/offer_items/BigOfferItemsLayout.h"

#include "engine/widgets/graphics/CanvasGroup.h"
#include "ui/rewards/RewardView.h"

#include <algorithm>
#include <cmath>

namespace Kestrun {
namespace {

constexpr std::size_t Columns = 4;
constexpr std::size_t BigTileSide = 2;

// Each big tile takes the place of four small ones, so two leave 2 + 4 = 6 tiles, one leaves 1 + 8
// = 9 and none leaves 12.
std::size_t BigTilesFor(std::size_t rewards) {
    if (rewards <= 6)
        return std::min<std::size_t>(rewards, 2);
    return rewards <= 9 ? 1 : 0;
}

// Place 5 is row 1, column 1, under the first big tile; place 6 is in column 2 and covered only
// when there are two.
bool IsCovered(std::size_t place, std::size_t bigTiles) {
    return place / Columns < BigTileSide && place % Columns < bigTiles * BigTileSide;
}

} // namespace

void BigOfferItemsLayout::ShowRewards(const RewardList& rewards) const {
    for (const auto& view : AllViews())
        SetViewVisible(*view, false);

    const std::size_t bigTiles = BigTilesFor(rewards.size());
    std::vector<Ref<RewardView>> tiles(bigViews.begin(), bigViews.begin() + bigTiles);
    for (std::size_t place = 0; place < smallViews.size(); ++place) {
        if (!IsCovered(place, bigTiles))
            tiles.push_back(smallViews[place]);
    }
    if (rewards.size() > tiles.size())
        Log::Warning("An offer has {} rewards, but only {} tiles.", rewards.size(), tiles.size());

    for (std::size_t i = 0; i < std::min(rewards.size(), tiles.size()); ++i) {
        tiles[i]->SetReward(rewards[i]);
        SetViewVisible(*tiles[i], true);
    }
}

std::vector<Ref<RewardView>> BigOfferItemsLayout::ActiveViews() const {
    auto views = AllViews();
    std::erase_if(views, [](const auto& view) { return !IsViewVisible(*view); });
    return views;
}

void BigOfferItemsLayout::SetViewVisible(const RewardView& view, bool visible) {
    view.canvasGroup->SetAlpha(visible ? 1.f : 0.f);
    view.canvasGroup->SetInteractable(visible);
}

bool BigOfferItemsLayout::IsViewVisible(const RewardView& view) {
    constexpr float Tolerance = 1e-6f;
    return view.canvasGroup->Alpha() >= 1.f - Tolerance && view.canvasGroup->IsInteractable();
}

std::vector<Ref<RewardView>> BigOfferItemsLayout::AllViews() const {
    std::vector<Ref<RewardView>> views(smallViews.begin(), smallViews.end());
    views.insert(views.end(), bigViews.begin(), bigViews.end());
    return views;
}

} // namespace Kestrun
