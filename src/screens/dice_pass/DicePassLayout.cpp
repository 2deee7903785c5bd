/*
 * Builds the dice pass panel: a fixed head, a fixed foot and between them a scrolling track of
 * tiers with a free and a premium reward on either side of a progress bar. The builders create the
 * nodes and store those that change in the panel and its rows. The tier rows come from a template
 * that the panel receives, so none exist when the panel is returned.
 */
#include "screens/dice_pass/DicePassLayout.h"

#include "screens/dice_pass/DicePassRow.h"
#include "ui/kit/Kit.h"
#include "ui/rewards/RewardLayouts.h"
#include "ui/widgets/WidgetLayouts.h"

namespace Kestrun {
namespace {

using Theme::Tone;

constexpr float HeadHeight = 340.f;
constexpr float FootHeight = 180.f;
constexpr float RowHeight = 260.f;
constexpr float RewardSize = 210.f;
// With the offset below, a lane reaches from 290 - 200 = 90 to 490 on its side of the middle. The
// level ball has a radius of 65, which leaves 25 between it and each lane.
constexpr float LaneWidth = 400.f;
/// From the middle of the track to that of a lane.
constexpr float LaneOffset = 290.f;

DicePassRewardView& BuildPassReward(Node& row, std::string name, Tone tone, float x) {
    Node& lane = Kit::Box(row, name + "Lane", Anchor::Centre(LaneWidth, RowHeight).At(x, 0));
    Kit::Icon(lane, "Ground", Kit::SpriteOf(Kit::Toned::Ground, tone), Anchor::Stretch());
    Kit::Icon(lane, "Frame", Kit::SpriteOf(Kit::Toned::Frame, tone), Anchor::Stretch());

    Node& node = Kit::Box(lane, std::move(name), Anchor::Centre(RewardSize, RewardSize));
    auto& view = node.Add<DicePassRewardView>();
    view.button = Kit::Tappable(node);
    view.rewardView = BuildRewardView(node, "Reward", Anchor::Stretch());
    // Shared by the tick and the lock. Moved out by 44, half its width, the mark ends 105 + 44 =
    // 149 from the middle of the lane, still inside the lane's half width of 200.
    const Anchor corner = Anchor::TopRight(88, 88).At(44, 8);
    view.claimedTick = Kit::Ball(node, "Claimed", Tone::Green, corner).node;
    Kit::Icon(*view.claimedTick, "Tick", Sprite("icons/tick"), Anchor::Stretch(16));
    view.lockIcon = Kit::Icon(node, "Lock", Sprite("icons/lock"), corner).GetNode();
    return view;
}

DicePassRow& BuildPassRow(Node& list) {
    Node& node = Kit::Box(list, "PassTier", Kit::Size(Kit::Fill, RowHeight));
    auto& row = node.Add<DicePassRow>();
    // Both lanes use the same builder and differ in color and in the sign of the offset.
    row.regularRewardView = BuildPassReward(node, "Free", Tone::Blue, -LaneOffset);
    row.premiumRewardView = BuildPassReward(node, "Premium", Tone::Gold, LaneOffset);
    row.tierText = Kit::Ball(node, "Level", Tone::Purple, Anchor::Centre(130, 130)).label;
    row.tierText->SetFontSize(Theme::Title.size);
    return row;
}

void BuildTrack(Node& area, DicePassPanel& panel) {
    // The insets equal the heights of head and foot, so the track ends where they begin.
    const auto scroll = Kit::ScrollColumn(area, "Track", 0, Anchor::Stretch().Inset(0, HeadHeight, 0, FootHeight));
    panel.scrollRect = scroll.view;

    // Part of the scrolled content, so it moves with the rows, and made before them so that they
    // are drawn over it. Both horizontal anchors are at the middle, and 24 to each side makes it
    // 48 wide. It starts 140 below the top, behind the trophy, which is 200 high.
    Node& bar = Kit::Overlay(scroll.content, "Bar", Anchor::Between({0.5f, 0.f}, {0.5f, 1.f}).Inset(-24, 140, -24, 0));
    Kit::Icon(bar, "Groove", Sprite("ui/rounded"), Anchor::Stretch()).SetColor(Theme::Ink);
    // At 32 wide it leaves 8 of the groove visible on each side. It sits at the bottom with a
    // height of 1, so the bar starts out practically empty.
    panel.expBarFill = Kit::Box(bar, "Fill", Anchor::Bottom(32, 1));
    panel.expBarFill->Add<Image>(Theme::Gold).SetHitTarget(false);

    Node& rows = Kit::Column(scroll.content, Theme::Gap);
    // First in the column, so the trophy stands above the rows that are added after it.
    Node& summit = Kit::Box(rows, "Summit", Kit::Size(200, 200));
    Kit::Glow(summit, "Glow", Theme::Gold.WithAlpha(0.5f), Anchor::Centre(420, 420));
    Kit::Icon(summit, "Trophy", Sprite("icons/trophy"), Anchor::Stretch());
    panel.rowsLayout = rows;
    panel.rewardsRowTemplate = BuildPassRow;
}

void BuildHead(Node& area, DicePassPanel& panel) {
    Node& head = Kit::TopBar(area, "Head", HeadHeight);
    // Gets no text here, unlike the pills below, so the panel keeps the label to fill it in.
    panel.titleText = Kit::Ribbon(head, "Title", {}, Tone::Purple, Anchor::Top(780, 130).At(0, -Theme::Gap)).label;
    // Measured from the top of the head, the timer takes 166 to 230. The pills take 246 to 310, as
    // they stand 30 above the bottom of a head 340 high, so 16 stay free between them.
    panel.timerText = Kit::Counter(head, "Timer", Sprite("icons/time"), Anchor::Top(290, 64).At(0, -166)).label;
    // Uses the same offset as the lanes, which keeps each heading centred over its rewards.
    Kit::Pill(head, "FreeTitle", "dice_pass_free", Tone::Blue, Anchor::Bottom(280, 64).At(-LaneOffset, 30));
    Kit::Pill(head, "PremiumTitle", "dice_pass_premium", Tone::Gold, Anchor::Bottom(280, 64).At(LaneOffset, 30));
}

void BuildFoot(Node& area, DicePassPanel& panel) {
    Node& foot = Kit::BottomBar(area, "Foot", FootHeight);
    // The handlers may hold the panel by reference, because the buttons sit under the panel's own
    // node.
    Kit::SecondaryButton(
        foot, "Close", "dice_back", [&panel] { panel.Close(); },
        Anchor::Left(320, Theme::ButtonHeight).At(Theme::Margin, -4))
        .WithIcon(Sprite("icons/back"));
    panel.unlockPremiumBtn = Kit::PrimaryButton(
                                 foot, "UnlockPremium", "dice_pass_unlock", [&panel] { panel.UnlockBtnClick(); },
                                 Anchor::Right(580, Theme::ButtonHeight).At(-Theme::Margin, -4))
                                 .WithIcon(Sprite("icons/crown"))
                                 .node;
}

} // namespace

DicePassPanel& BuildDicePassPanel(Node& parent) {
    Node& root = Kit::Box(parent, "DicePassPanel");
    // Hidden before the panel is added, so it does not become active while its references are
    // still unset.
    root.SetActive(false);
    auto& panel = root.Add<DicePassPanel>();
    // Lies on the root, outside the safe area, so it fills the whole panel. As a hit target it
    // catches touches that would otherwise reach what is behind.
    Kit::Backdrop(root).SetHitTarget(true);
    Node& area = Widgets::BuildSafeArea(root);
    // Built first, so that the head and the foot are drawn over the track.
    BuildTrack(area, panel);
    BuildHead(area, panel);
    BuildFoot(area, panel);
    return panel;
}

} // namespace Kestrun
