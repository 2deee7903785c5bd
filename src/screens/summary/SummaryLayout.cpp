/*
 * Builds the summary shown after a battle as one column: the outcome picture with its banner, the
 * rewards, the dice that fought and the buttons. The sections fit their content, and the picture
 * fills what is left. Each builder stores its widgets in the `SummaryUI` and wires clicks to its
 * methods, so the layout decides nothing about the result. The level title and the back button lie
 * outside the column, and the tutorial is added last because it points at a finished reward.
 */
#include "screens/summary/SummaryLayout.h"

#include "engine/widgets/graphics/CanvasGroup.h"
#include "screens/summary/SummaryDieView.h"
#include "screens/summary/SummaryRewardsView.h"
#include "screens/summary/SummaryTutorial.h"
#include "screens/world/RoadLayout.h"
#include "ui/menu/MenuPageLayout.h"
#include "ui/rewards/ItemView.h"
#include "ui/rewards/RewardLayouts.h"
#include "ui/rewards/RewardView.h"
#include "ui/widgets/TutorialHand.h"
#include "ui/widgets/effects/PopIn.h"

namespace Kestrun {

namespace {

constexpr int DiceInBattle = 3;

// Makes one icon per call. It is passed on below as a function, so the layout itself creates none.
Node& BuildExpIcon(Node& parent) {
    return Kit::Icon(parent, "FlyingExp", Sprite("inline/xp_icon"), Anchor::Centre(56, 56)).GetNode();
}

/// The picture takes whatever height the rest leaves. The title stands above it, clear of the tutorial's hints, which
/// hang over the middle of the screen.
void BuildOutcome(SummaryUI& ui, Node& column) {
    Node& stage = Kit::Box(column, "Outcome", Kit::Size(Kit::Fill, Kit::Fill));
    ui.background = Kit::Icon(stage, "Picture", {}, Anchor::Stretch().Inset(0, 130, 0, 0));
    ui.background->GetNode().Add<PopIn>();
    ui.starsEarnedSprites = {Sprite("results/defeat"), Sprite("results/victory"), Sprite("results/triumph")};

    Node& banner = Kit::Box(stage, "Banner", Anchor::Top(880, 160));
    // The two ribbons fill the same place and get no text of their own. A single title label,
    // added after them, serves both.
    ui.yellowRibbon = Kit::Ribbon(banner, "YellowRibbon", {}, Theme::Tone::Gold, Anchor::Stretch()).node;
    ui.redRibbon = Kit::Ribbon(banner, "RedRibbon", {}, Theme::Tone::Red, Anchor::Stretch()).node;
    ui.labelText = Kit::Label(banner, "Title", Theme::Title.Sized(76), Anchor::Stretch().Inset(90, 10, 90, 38));
    ui.labelDescription = Kit::Label(column, "Description", Theme::Body);
}

Node& BuildSection(Node& column, std::string name) {
    // The height fits the content; a filling one would compete with the picture for the free
    // space.
    Node& panel = Kit::Panel(column, std::move(name), Kit::Size(Kit::Fill, Kit::Fit));
    Kit::AsColumn(panel, 20.f, Theme::Gap);
    return panel;
}

void BuildRewards(SummaryUI& ui, Node& column) {
    Node& panel = BuildSection(column, "Rewards");
    // Replaces the even padding of 20 from `BuildSection`. It has to come after that call, which
    // sets up the column's layout group.
    panel.Get<VerticalLayoutGroup>()->padding = {.left = 16, .top = 40, .right = 16, .bottom = 8};
    Node& row = Kit::Row(panel);
    auto& rewards = row.Add<SummaryRewardsView>();
    rewards.firstWinRewardView = BuildLevelReward(row, "FirstWin", Axis::Vertical);
    rewards.challengeRewardView = BuildLevelReward(row, "Challenge", Axis::Vertical);
    rewards.xpRewardView = BuildLevelReward(row, "Experience", Axis::Vertical);
    // `SummaryRewardsView` sets no description for experience, so its caption is written once
    // here.
    Kit::Label(rewards.xpRewardView->descriptionText->GetNode(), "Text", "summary_experience",
               Theme::Caption.Tinted(Theme::Ivory).Aligned(TextAlign::Top));
    ui.levelDetailsRewardsView = rewards;
}

SummaryDieView& BuildWeapon(SummaryUI& ui, Node& row, int index) {
    // Only the name counts from 1: index 0 is "Weapon1", but its click calls `ActionOpenDie(0)`.
    Node& node = Kit::Box(row, fmt::format("Weapon{}", index + 1), Kit::Size(240, 262));
    auto& weapon = node.Add<SummaryDieView>();
    weapon.tile = BuildItemView(node, "Tile", Anchor::Top(190, 190));
    weapon.tile->button->OnClick().AddListener([&ui, index] { ui.ActionOpenDie(index); });
    weapon.expGroup = Kit::Icon(node, "Exp", Sprite("ui/capsule"), Anchor::Bottom(210, 62).Pivot(0.5f, 0.5f)).GetNode();
    weapon.expLabel = Kit::Label(*weapon.expGroup, "Label", Theme::Strong, Anchor::Stretch().Inset(12, 0));
    // The pivot is in the middle because `SummaryDieView` scales this mark up from 0. It then
    // grows in place and not out of a corner.
    weapon.expIndicator =
        Kit::Icon(node, "CanUpgrade", Sprite("icons/upgrade"), Anchor::TopRight(76, 76).At(4, 16).Pivot(0.5f, 0.5f))
            .GetNode();
    return weapon;
}

void BuildWeapons(SummaryUI& ui, Node& column) {
    Node& panel = BuildSection(column, "Weapons");
    panel.Get<VerticalLayoutGroup>()->padding.top = Theme::Inset;
    Node& row = Kit::Row(panel, 92.f);
    // The position in `weapons` is the index that a click passes on, so the order must be kept.
    for (int index = 0; index < DiceInBattle; ++index)
        ui.weapons.emplace_back(BuildWeapon(ui, row, index));
    ui.expButton = Kit::TextButton(
                       panel, "DoubleExp", Kit::ButtonStyle::Positive, "summary_double_exp",
                       [&ui] { ui.TryDoubleExp(); }, Kit::Size(640, 108))
                       .WithIcon(Sprite("icons/video"))
                       .button;
    ui.expPrefab = BuildExpIcon;
    ui.expSpread = 80.f;
}

void BuildButtons(SummaryUI& ui, Node& column) {
    Node& row = Kit::Row(column);
    const Anchor size = Kit::Size(492, 136);
    const auto retry = Kit::SecondaryButton(row, "Retry", "summary_retry", [&ui] { ui.Retry(); }, size);
    // The cost is added to the retry button just made, and its group and label are kept apart so
    // that the screen can reach them.
    const auto cost = BuildEnergyCost(retry);
    ui.retryButton = retry.button;
    ui.costGroup = cost.group;
    ui.costLabel = cost.label;
    ui.nextButton =
        Kit::PrimaryButton(row, "NextLevel", "summary_next_level", [&ui] { ui.OpenNextLevel(); }, size).button;
}

} // namespace

SummaryUI& BuildSummary(WorldScreen& page) {
    auto& ui = BuildMenuPage<SummaryUI>(page.GetNode(), "Summary");
    ui.appearance = ui.GetNode().Add<CanvasGroup>();
    // The world selection lies open under it.
    Kit::Backdrop(ui.GetNode()).SetHitTarget(true);
    Node& area = BuildTallPageArea(ui.GetNode());

    // The top inset of 110 leaves room for the title and the back button, which are placed on the
    // area itself.
    Node& column = Kit::Column(area, 20.f, Anchor::Stretch().Inset(Theme::Margin, 110, Theme::Margin, Theme::Margin));
    // The order of these calls is the order down the column.
    BuildOutcome(ui, column);
    BuildRewards(ui, column);
    BuildWeapons(ui, column);
    BuildButtons(ui, column);
    ui.levelValueText =
        BuildLevelTitle(Kit::Row(area, Theme::SmallGap, Anchor::TopBand(RoadHeaderHeight)), Theme::Title.size);
    ui.backButton = BuildRoadBackButton(area, page);

    auto& tutorial = ui.GetNode().Add<SummaryTutorial>();
    tutorial.summaryUI = ui;
    // Needs `BuildRewards` to have run, as it reaches the picture through
    // `levelDetailsRewardsView`. The hand hangs on the parent of the reward's border, not on the
    // border.
    tutorial.firstRewardTutHand =
        BuildTutorialHandOnPicture(*ui.levelDetailsRewardsView->firstWinRewardView->border->Parent(), {30, 30});
    return ui;
}

} // namespace Kestrun
