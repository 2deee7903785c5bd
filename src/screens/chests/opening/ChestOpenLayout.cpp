/*
 * Builds the node tree of the chest opening window and of each reward item, and hands the window
 * and the items references to the nodes that they drive later. The window is stacked from the
 * backdrop through the stage, prompt and tap area to the rewards and buttons, so the order of the
 * build calls matters. Nothing here decides when a chest opens: taps call into the window, which
 * raises its event, and the listener added here then hides the prompt and plays the celebration.
 */
#include "screens/chests/opening/ChestOpenLayout.h"

#include "engine/tween/Tween.h"
#include "engine/widgets/graphics/CanvasGroup.h"
#include "screens/chests/ChestLights.h"
#include "screens/chests/opening/ChestView.h"
#include "screens/dice/cards/DieCardLayout.h"
#include "ui/kit/Kit.h"
#include "ui/rewards/RewardLayouts.h"
#include "ui/widgets/WidgetLayouts.h"
#include "ui/widgets/effects/PopIn.h"
#include "ui/widgets/effects/PulsatingUIElement.h"
#include "ui/windows/BackAction.h"
#include "ui/windows/WindowLayout.h"

#include <algorithm>
#include <array>

namespace Kestrun {

namespace {

// Named once because the builders and the list of pictures to read ahead must agree.
constexpr const char* VaultPicture = "chest_opening/vault";
constexpr const char* DaisPicture = "chest_opening/dais";

// Both the cell of the rewards grid and the size of an item, so the two cannot drift apart.
constexpr Vec2 ItemSize{312.f, 416.f};
constexpr int ItemsPerRow = 3;
constexpr float ChestSize = 700.f;
/// The opened chest makes room for its rewards.
constexpr float OpenedStageY = -440.f;
// The 700 wide chest shrinks to 532.
constexpr float OpenedStageScale = 0.76f;
constexpr float RewardsY = 290.f;

/// Shows a few rewards larger than many.
class RewardsZoom final : public Component {
    void OnChildrenChanged() override {
        // Indexed by the number of items, with the last entry serving four and more. One item
        // grows to 1.6, and three fill a row of 3 x 312 = 936 at their own size.
        constexpr std::array ZoomByCount{1.f, 1.6f, 1.45f, 1.f, 0.96f};
        // Destroyed items may still be among the children when a doubled chest is dealt out again.
        // Counting three old items with three new ones would pick 0.96 instead of 1.
        const auto count =
            std::ranges::count_if(GetNode().Children(), [](const auto& item) { return !item->IsDoomed(); });
        GetNode().SetScale(ZoomByCount[std::min(static_cast<std::size_t>(count), ZoomByCount.size() - 1)]);
    }
};

// The pictures stay empty until the window sets the sprites of its chest. The view starts shut,
// with only the closed picture active.
ChestView& BuildChestView(Node& parent, std::string name) {
    auto& view = Kit::Box(parent, std::move(name)).Add<ChestView>();
    view.closedImage = Kit::Icon(view.GetNode(), "Closed", {}, Anchor::Stretch());
    view.openedImage = Kit::Icon(view.GetNode(), "Opened", {}, Anchor::Stretch());
    view.closed = view.closedImage->GetNode();
    view.opened = view.openedImage->GetNode();
    view.Restart();
    return view;
}

/// The chest on its dais, in its light.
Node& BuildStage(Node& root, ChestOpenWindow& window) {
    Node& stage = Kit::Box(root, "Stage", Anchor::Centre(ChestSize, ChestSize));
    BuildChestHalo(stage, 1700);
    Kit::Icon(stage, "Dais", Sprite(DaisPicture), Anchor::Centre(1000, 340).At(0, -300));
    // A node of its own around both chest views, so that shaking it leaves the dais and the halo
    // still. The window shows one of the two views and hides the other.
    Node& chest = Kit::Box(stage, "ChestPicture");
    chest.Add<PopIn>();
    window.chestObject = chest;
    window.dieChestView = BuildChestView(chest, "DieChest");
    window.regularChestView = BuildChestView(chest, "RegularChest");
    // Rewards fly out from here. As a child of the stage it follows the stage's move and scaling:
    // once the opened stage has settled, it lies at -440 + 60 x 0.76 = -394.4 from the centre.
    window.itemSpawnPos = Kit::Box(stage, "Mouth", Anchor::Centre(1, 1).At(0, 60));
    BuildChestSparkles(stage, Anchor::Centre(ChestSize + 160, ChestSize));
    return stage;
}

Node& BuildPrompt(Node& root) {
    Node& prompt =
        Kit::Label(root, "Prompt", "chest_tap_to_open", Theme::Title.Sized(72), Anchor::Centre(900, 110).At(0, -610))
            .GetNode();
    auto& pulse = prompt.Add<PulsatingUIElement>();
    pulse.activateOnAwake = true;
    pulse.easeIn = pulse.easeOut = Ease::InOutSine;
    pulse.maxScaleMultiplier = Vec2(1.08f);
    return prompt;
}

void BuildRewards(Node& root, ChestOpenWindow& window) {
    // Tall enough for two rows, 2 x 416 and the gap between them.
    Node& holder = Kit::Box(root, "Rewards", Anchor::Centre(1020, 2 * ItemSize.y + Theme::Gap).At(0, RewardsY));
    Kit::AsGrid(holder, ItemSize, ItemsPerRow).alignment = ChildAlignment::MiddleCentre;
    holder.Add<RewardsZoom>();
    // The rewards lie over the tap area, and must not keep taps from what is beneath them.
    holder.Add<CanvasGroup>().SetBlocksHits(false);
    window.rewardsHolder = holder;
    // The builder itself serves as the template, so an item made ahead and one made on demand are
    // built alike.
    window.chestRewardItemPrefab = BuildChestRewardItem;
    // Kept apart from the holder, so that items waiting here count neither in the grid nor in the
    // zoom.
    window.itemsAhead = root.AddChild("ItemsAhead");
    window.itemsAhead->SetActive(false);
}

void BuildButtons(Node& root, ChestOpenWindow& window) {
    const Anchor size = Kit::Size(460, 136);
    Node& row = Kit::Row(root, Theme::Gap, Anchor::BottomBand(136).At(0, 56));
    window.doubleRewardsBttn =
        Kit::TextButton(
            row, "Double", Kit::ButtonStyle::Positive, "chest_double", [&window] { window.BttnDoubleRewards(); }, size)
            .WithIcon(Sprite("icons/video"))
            .button;
    window.doubleRewardsLabel = Kit::Ribbon(row, "Doubled", "chest_doubled", Theme::Tone::Green, size).node;
    const auto collect =
        Kit::PrimaryButton(row, "Collect", "chest_collect", [&window] { window.BttnCloseClick(); }, size);
    window.backBttn = collect.node;
    PressOnBackKey(collect.button, &window);
    // Runs after all three are made, so that none shows during the reveal. The window's Init hides
    // the collect button and the label again, but not the doubling button, which relies on this
    // until the window refreshes the doubling.
    for (const auto& child : row.Children()) {
        child->SetActive(false);
        child->Add<PopIn>();
    }
}

// The stage sinks and shrinks together, over the same time as the flash fades, which clears the
// upper part of the screen for the rewards.
void Celebrate(Node& root, Node& stage) {
    constexpr float Seconds = 0.45f;
    Tween::MoveAnchoredY(stage, OpenedStageY, Seconds).SetEase(Ease::OutCubic);
    Tween::Scale(stage, OpenedStageScale, Seconds).SetEase(Ease::OutCubic);
    BurstFromChest(stage);
    // A child of the root rather than of the stage, so that it neither moves nor shrinks with the
    // chest.
    Image& flash = Kit::Glow(root, "Flash", Theme::Ivory, Anchor::Centre(3600, 3600));
    flash.SetAdditive(true);
    // The reference stays good until this callback, which is the last to use it, as it destroys
    // the node.
    Tween::Fade(flash, 0.f, Seconds).OnComplete([&flash] { flash.GetNode().Destroy(); });
}

void BuildAmountCard(Node& node, ChestRewardItem& item) {
    Node& card = Kit::Panel(node, "Reward");
    item.rewardViewSection = card;
    // The 120 left free at the foot holds the amount row, which reaches up to 18 + 100 = 118.
    item.rewardView = BuildRewardView(card, "Picture", Anchor::Stretch().Inset(16, 16, 16, 120));
    // The row below shows the amount with its icon, so the picture must not show it too.
    item.rewardView->ShowAmount(false);
    // Over the foot of the portrait, clear of the tier's mark in its corner.
    item.nameText = Kit::Label(card, "HeroName", Theme::Strong.Sized(36),
                               Anchor::BottomBand(52).Inset(Theme::SmallGap, 0).At(0, 124));
    Node& amount = Kit::Row(card, Theme::SmallGap, Anchor::BottomBand(100).Inset(16, 0).At(0, 18));
    item.rewardIcon = Kit::Icon(amount, "Icon", {}, Kit::Size(76, 76));
    item.amountText = Kit::Label(amount, "Count", Theme::BigNumber);
}

void BuildShardsCard(Node& node, ChestRewardItem& item) {
    DieView& card = BuildDieCard(node, "DieCard", Anchor::Stretch());
    item.dieViewSection = card;
    // Keeps 130 free on the right, the width of the bonus label, so that the two numbers never
    // share space on the bar.
    item.currentValText = Kit::Label(card.shardsBar->GetNode(), "Before", Theme::Small.Sized(34).Left(),
                                     Anchor::Stretch().Inset(56, 0, 130, 0));
    // As tall as the bar, and inside it.
    item.bonusValText = Kit::Label(card.shardsBar->GetNode(), "Bonus",
                                   Theme::Number.Sized(Theme::BarHeight - 4).Tinted(Theme::Gold).Right(),
                                   Anchor::Right(130, Theme::BarHeight).At(-14, 0));
    // The amount card is the one shown at first; filling the item switches between the two.
    card.SetActive(false);
}

} // namespace

ChestRewardItem& BuildChestRewardItem(Node& parent) {
    Node& node = Kit::Box(parent, "RewardItem", Kit::Size(ItemSize.x, ItemSize.y));
    auto& item = node.Add<ChestRewardItem>();
    Kit::Glow(node, "Glow", Theme::Gold.WithAlpha(0.55f), Anchor::Stretch(-110)).SetAdditive(true);
    BuildAmountCard(node, item);
    BuildShardsCard(node, item);
    // Built after both cards, so that it covers whichever is active when a text is shown.
    item.fallback = Kit::Panel(node, "Fallback");
    item.fallbackText = Kit::Label(*item.fallback, "Text", Theme::Body, Anchor::Stretch(Theme::Inset));
    item.fallback->SetActive(false);
    Kit::Icon(node, "Frame", Kit::SpriteOf(Kit::Toned::Frame, Theme::Tone::Gold), Anchor::Stretch(-4));
    return item;
}

std::vector<Sprite> ChestOpenPictures() {
    return {Sprite(VaultPicture), Sprite(DaisPicture)};
}

ChestOpenWindow& BuildChestOpenWindow(Node& parent) {
    // The back key collects, as the button does once the reveal has ended; closing the window outright would skip the
    // reveal, for which a tutorial may be waiting.
    auto& window = BuildWindow<ChestOpenWindow>(parent, "ChestOpenWindow", {.closeOnBackAction = false});
    Node& root = window.GetNode();
    // The painting fills the whole screen, so that the page behind need not be drawn.
    Kit::Backdrop(root, Sprite(VaultPicture)).SetOpaque(true);
    Node& stage = BuildStage(root, window);
    Node& prompt = BuildPrompt(root);

    // A tap anywhere will do.
    Node& tapArea = Kit::Overlay(root, "OpenChest");
    tapArea.Add<Image>(Color::Clear());
    Kit::Silent(Kit::Tappable(tapArea, [&window] { window.BttnOpenChest(); }));

    BuildRewards(root, window);
    // Only the title and the buttons keep to the safe area; the backdrop and the stage use the
    // whole screen.
    Node& safe = Widgets::BuildSafeArea(root);
    window.title = Kit::Ribbon(safe, "Title", {}, Theme::Tone::Purple, Anchor::Top(860, 150).At(0, -70)).label;
    BuildButtons(safe, window);

    // The captured nodes belong to the window that owns the event. It is raised once at most, as
    // the window ignores later taps, so the stage is never moved twice.
    window.OnOpenChest.AddListener([&root, &stage, &prompt] {
        prompt.SetActive(false);
        Celebrate(root, stage);
    });
    return window;
}

} // namespace Kestrun
