/*
 * Builds the node trees for the reward layouts and hands their tiles to the components that fill
 * them later. Those components count on the order in which the tiles are stored, and the tiles
 * start out hidden. An empty place gives each layout its default size.
 */
#include "shop/view/offer_items/OfferItemLayouts.h"

#include "shop/view/offer_items/BigOfferItemsLayout.h"
#include "shop/view/offer_items/OfferRewardLabels.h"
#include "shop/view/offer_items/SpecialOfferItemsLayout.h"
#include "ui/kit/Kit.h"
#include "ui/rewards/RewardLayouts.h"

namespace Kestrun {
namespace {

using Kit::Fill;
using Kit::Fit;

// Has to equal Columns in BigOfferItemsLayout.cpp, and multiplied by GridRows it has to give the
// twelve smallViews.
constexpr int GridColumns = 4;
constexpr int GridRows = 3;
constexpr float CellSize = 152.f;
constexpr float CellPitch = CellSize + Theme::SmallGap;

/// The length of so many cells, with the gaps between them.
float Span(int cells) {
    // Two cells span 2 * 152 plus one gap, so a big tile covers its cells and the gap between them
    // exactly.
    return static_cast<float>(cells) * CellPitch - Theme::SmallGap;
}

RewardView& BuildTile(Node& parent, std::string name, const Anchor& place) {
    RewardView& view = BuildRewardView(parent, std::move(name), place);
    view.inShop = true;
    return view;
}

RewardView& BuildGridTile(Node& grid, std::string name, int column, int row, int side) {
    // Offsets run from the top left corner with y upwards, hence the minus: row 2 lies two pitches
    // down.
    const Anchor place = Anchor::TopLeft(Span(side), Span(side))
                             .At(static_cast<float>(column) * CellPitch, static_cast<float>(-row) * CellPitch);
    RewardView& view = BuildTile(grid, std::move(name), place);
    BigOfferItemsLayout::SetViewVisible(view, false);
    return view;
}

std::vector<Ref<RewardView>> BuildRowOfTiles(Node& row, const std::string& name, int count, float size) {
    std::vector<Ref<RewardView>> tiles;
    for (int i = 0; i < count; ++i)
        tiles.emplace_back(BuildTile(row, name, Kit::Size(size, size)))->SetActive(false);
    return tiles;
}

} // namespace

BigOfferItemsLayout& BuildBigOfferItems(Node& parent, std::string name, const Kit::Place& place) {
    Node& grid = Kit::Box(parent, std::move(name), place.value_or(Kit::Size(Span(GridColumns), Span(GridRows))));
    auto& layout = grid.Add<BigOfferItemsLayout>();
    // Row by row, as IsCovered reckons: cell 7 goes to column 3 of row 1.
    for (int cell = 0; auto& view : layout.smallViews) {
        view = BuildGridTile(grid, "Small", cell % GridColumns, cell / GridColumns, 1);
        ++cell;
    }
    // At columns 0 and 2 of the top row, over the small tiles that IsCovered leaves out for each.
    layout.bigViews = {BuildGridTile(grid, "Big", 0, 0, 2), BuildGridTile(grid, "Big", 2, 0, 2)};
    return layout;
}

SpecialOfferItemsLayout& BuildSpecialOfferItems(Node& parent, std::string name, const Kit::Place& place) {
    Node& column = Kit::Box(parent, std::move(name), place.value_or(Kit::Size(Fill, Fit)));
    Kit::AsColumn(column, Theme::SmallGap);
    auto& layout = column.Add<SpecialOfferItemsLayout>();
    layout.bigViews = BuildRowOfTiles(Kit::Row(column), "Big", 2, 260);
    // A row of its own, so that SetSmallRewards can switch it off as a whole when there is nothing
    // to put in it.
    layout.smallViewsParent = Kit::Row(column, Theme::SmallGap);
    layout.smallViews = BuildRowOfTiles(*layout.smallViewsParent, "Small", 6, 130);
    return layout;
}

SpecialOfferMainReward& BuildOfferMainReward(Node& parent, std::string name, const Kit::Place& place) {
    Node& node = Kit::Well(parent, std::move(name), place.value_or(Kit::Size(400, 260)));
    auto& reward = node.Add<SpecialOfferMainReward>();
    // The picture stops 76 above the bottom, clear of the name, which reaches up to 12 + 60 = 72.
    reward.image = Kit::Icon(node, "Picture", {}, Anchor::Stretch().Inset(20, 16, 20, 76));
    reward.rewardName = Kit::Label(node, "Name", Theme::Strong, Anchor::BottomBand(60).Inset(16, 0).At(0, 12));
    return reward;
}

SpecialOfferSmallReward& BuildOfferSmallReward(Node& parent, std::string name, const Kit::Place& place) {
    Node& node = Kit::Well(parent, std::move(name), place.value_or(Kit::Size(180, 200)));
    auto& reward = node.Add<SpecialOfferSmallReward>();
    // Here the amount reaches up to 10 + 56 = 66, below the picture's 70.
    reward.image = Kit::Icon(node, "Picture", {}, Anchor::Stretch().Inset(20, 16, 20, 70));
    reward.amountText = Kit::Label(node, "Amount", Theme::Number, Anchor::BottomBand(56).At(0, 10));
    return reward;
}

} // namespace Kestrun
