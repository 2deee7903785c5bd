/*
 * Builds the ad reward section: a row of steps above a well that holds the prizes, the claim
 * button and the timer. Steps and prizes are not made here. Their build functions are handed to
 * `AdRewardPanel` as prefabs, and it calls them once it knows how many the configured rewards
 * need.
 */
#include "shop/view/ad_rewards/AdRewardLayout.h"

#include "shop/view/ad_rewards/AdRewardPanel.h"
#include "shop/view/ad_rewards/AdRewardTab.h"
#include "shop/view/ad_rewards/SpecialOfferItemView.h"
#include "shop/view/tiles/ShopTileLayout.h"
#include "ui/kit/Kit.h"

namespace Kestrun::UI::MainMenu::AdRewards {
namespace {

using Kit::Fill;

// Makes one step, without its number; the panel sets that through `Init` after creating it.
AdRewardTab& BuildStep(Node& row) {
    const Sprite regular = Kit::SpriteOf(Kit::Toned::Tile, Theme::Tone::Night);
    Image& plate = Kit::Icon(row, "Step", regular, Kit::Size(Fill, Theme::ControlHeight));
    Node& node = plate.GetNode();
    auto& tab = node.Add<AdRewardTab>();
    tab.background = plate;
    tab.regularSprite = regular;
    tab.selectedSprite = Kit::SpriteOf(Kit::Toned::Tile, Theme::Tone::Gold);
    tab.claimedSprite = Kit::SpriteOf(Kit::Toned::Tile, Theme::Tone::Green);
    tab.label = Kit::Label(node, "Number", Theme::Number.Sized(52));
    tab.tick = Kit::Icon(node, "Tick", Sprite("icons/tick"), Anchor::Centre(68, 68)).GetNode();
    // The tab sits on the same node as its button, so the callback can hold it by reference.
    tab.button = Kit::Tappable(node, [&tab] { tab.ActionSelect(); });
    return tab;
}

SpecialOfferItemView& BuildPrize(Node& row) {
    Node& node = Kit::Box(row, "Prize", Kit::Size(180, 200));
    auto& view = node.Add<SpecialOfferItemView>();
    // Both pictures start empty, and the panel fills the tile through `SetReward`. The icon is 180
    // wide on a background of 150, so it stands out by 15 on either side.
    view.background = Kit::Icon(node, "Background", {}, Anchor::Top(150, 150).At(0, -8));
    view.itemIcon = Kit::Icon(node, "Icon", {}, Anchor::Top(180, 180).At(0, 10));
    view.amountText = Kit::Label(node, "Amount", Theme::Number.Sized(52), Anchor::BottomBand(60));
    return view;
}

} // namespace

AdRewardPanel& BuildAdRewardPanel(Node& page) {
    Node& section = BuildShopSection(page, "AdRewards", "shop_ad_rewards");
    auto& panel = section.Add<AdRewardPanel>();
    Node& plate = Kit::Panel(section, "Ladder", Kit::Size(Fill, 420));

    panel.tabParent = Kit::Row(plate, Theme::SmallGap,
                               Anchor::TopBand(Theme::ControlHeight).Inset(Theme::Inset, 0).At(0, -Theme::Inset));
    panel.tabPrefab = BuildStep;

    Node& well = Kit::Well(plate, "Well", Anchor::Stretch().Inset(Theme::Inset, 152, Theme::Inset, 38));
    // The 380 kept free on the right is room for the claim button, which is 350 wide and set in by
    // a gap.
    panel.rewardParent = Kit::Row(well, 0, Anchor::Stretch().Inset(12, 0, 380, 0));
    panel.rewardPrefab = BuildPrize;
    panel.claimButton = Kit::SecondaryButton(
                            well, "Claim", "shop_watch_ad", [&panel] { panel.ActionTryClaim(); },
                            Anchor::Right(350, Theme::ButtonHeight).At(-Theme::Gap, 0))
                            .WithIcon(Sprite("icons/video"))
                            .node;

    // Shares the well with the prizes and the button: the panel shows the timer only when all rows
    // are claimed, and then shows neither of the others. The caption is its child, so it appears
    // and vanishes with it.
    panel.timer = Kit::Label(well, "Timer", Theme::BigNumber, Anchor::MiddleBand(90).At(0, -34));
    Kit::Label(panel.timer->GetNode(), "Caption", "shop_ad_rewards_return", Theme::Caption,
               Anchor::TopBand(50).At(0, 58));
    return panel;
}

} // namespace Kestrun::UI::MainMenu::AdRewards
