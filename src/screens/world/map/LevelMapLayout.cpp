#include "screens/world/map/LevelMapLayout.h"

#include "debug/DebugLayouts.h"
#include "engine/widgets/layout/LayoutElement.h"
#include "screens/world/RoadLayout.h"
#include "screens/world/map/LevelDetailsPopup.h"
#include "screens/world/map/LevelsLayoutBuilder.h"
#include "ui/menu/MenuPageLayout.h"
#include "ui/widgets/GrayableGraphic.h"
#include "ui/widgets/effects/PopIn.h"
#include "ui/widgets/effects/PulsatingUIElement.h"

namespace Kestrun {

namespace {

constexpr float NodeSize = 226.f;
constexpr float LevelGap = 224.f;
/// Under the first level, so that the details never have to cover it.
constexpr float TrailheadHeight = 560.f;
/// Over the last level, so that it comes clear of the header.
constexpr float Headroom = 240.f;

LevelItemView::LevelGraphic NodePicture(std::string_view name) {
    return {Sprite(fmt::format("map/{}", name)), Sprite(fmt::format("map/{}_highlighted", name))};
}

LevelItemView::WorldGraphics NodePictures(WorldID world, std::string_view scenery) {
    const auto variants = [scenery](int encounters) {
        std::vector<LevelItemView::LevelGraphic> pictures;
        for (const std::string_view variant : {"", "b", "c"})
            pictures.push_back(NodePicture(fmt::format("{}_{}{}", scenery, encounters, variant)));
        return pictures;
    };
    return {world, variants(1), variants(2), variants(3), NodePicture(fmt::format("{}_boss", scenery))};
}

Image& GrayableIcon(Node& parent, std::string name, Sprite sprite, const Anchor& anchor) {
    Image& image = Kit::Icon(parent, std::move(name), std::move(sprite), anchor);
    image.GetNode().Add<GrayableGraphic>();
    return image;
}

Node& BuildHighlight(Node& node) {
    Node& highlight = Kit::Box(node, "Highlight", Anchor::Centre(NodeSize, NodeSize));
    Kit::Glow(highlight, "Glow", Theme::Gold, Anchor::Stretch(-110)).SetAlpha(0.7f);
    Image& halo = Kit::Icon(highlight, "Halo", Sprite("map/halo"), Anchor::Stretch(-24));
    auto& pulse = halo.GetNode().Add<PulsatingUIElement>();
    pulse.maxScaleMultiplier = Vec2(1.1f);
    pulse.scaleTime = 0.8f;
    pulse.activateOnAwake = true;
    return highlight;
}

Node& BuildHardMark(Node& parent, std::string name, const Anchor& anchor) {
    const auto mark = Kit::Pill(parent, std::move(name), "map_hard", Theme::Tone::Red, anchor);
    mark.node.Add<GrayableGraphic>();
    return mark.node;
}

GrayableGraphic& BuildPathLine(Node& parent) {
    const Anchor anchor = Anchor::Bottom(30, 132).Pivot(0.5f, 0.5f);
    return *GrayableIcon(parent, "Line", Sprite("map/trail"), anchor).GetNode().Get<GrayableGraphic>();
}

Node& BuildFog(Node& path) {
    Node& fog = Kit::Box(path, "Fog", Anchor::TopBand(0));
    Kit::Icon(fog, "Clouds", Sprite("map/fog"), Anchor::BottomBand(1500).At(0, -NodeSize - 110))
        .SetMode(ImageMode::Stretch);
    return fog;
}

void BuildPath(LevelSelectionUI& ui, Node& area) {
    const auto scroll = Kit::ScrollColumn(area, "Levels");
    scroll.content.SetAnchor(Anchor::BottomBand(0));
    scroll.content.Get<VerticalLayoutGroup>()->padding = {.top = Headroom, .bottom = TrailheadHeight};
    ui.levelScrollRect = scroll.view;
    Kit::Icon(Kit::Overlay(scroll.content, "Trailhead", Anchor::Bottom(1080, TrailheadHeight + 60)), "Picture",
              Sprite("map/trailhead"), Anchor::Stretch());

    Node& path = Kit::Box(scroll.content, "Path", Kit::Size(Kit::Fill, Kit::Fit));
    auto& builder = path.Add<LevelsLayoutBuilder>();
    builder.innerContent = path.Get<LayoutElement>();
    builder.viewsGap = LevelGap;
    builder.lineTemplate = BuildPathLine;
    builder.levelItemViewTemplate = BuildLevelNode;
    // Positions are those of the nodes' middles.
    const Anchor origin = Anchor::BottomBand(0).At(0, NodeSize / 2.f);
    builder.linesParent = path.AddChild("Lines", origin);
    builder.viewsParent = path.AddChild("Nodes", origin);
    builder.fog = BuildFog(path);
    ui.levelsLayoutBuilder = builder;
}

void BuildDetailsTitle(LevelDetailsPopup& popup) {
    Node& row = Kit::Row(popup.GetNode(), Theme::SmallGap);
    popup.levelValueText = BuildLevelTitle(row, Theme::Title.size);
    Kit::Spacer(row);
    Kit::Icon(row, "Swords", Sprite("icons/pvp"), Kit::Size(52, 52));
    popup.encountersLabelText = Kit::Label(row, "Encounters", Theme::Strong.Tinted(Theme::Muted));
    Kit::Spacer(row, 44);
}

void BuildDetailsRewards(LevelDetailsPopup& popup) {
    Node& row = Kit::Row(popup.GetNode());
    row.Get<HorizontalLayoutGroup>()->padding = {.left = 8, .top = 26, .right = 8, .bottom = Theme::SmallGap};
    auto& rewards = row.Add<LevelDetailsRewardsView>();
    rewards.firstRewardView = BuildLevelReward(row, "FirstWin", Axis::Horizontal);
    rewards.challengeRewardView = BuildLevelReward(row, "Challenge", Axis::Horizontal);
    popup.levelDetailsRewardsView = rewards;
}

LevelDetailsPopup& BuildDetails(LevelSelectionUI& ui, WorldScreen& page, Node& area) {
    Node& panel = Kit::Panel(area, "LevelDetails", Anchor::Bottom(1008, Kit::Fit).At(0, 34));
    panel.SetActive(false);
    panel.Add<PopIn>();
    Kit::AsColumn(panel, Theme::SmallGap).padding = {.left = 40, .top = 26, .right = 40, .bottom = Theme::Inset};
    auto& popup = panel.Add<LevelDetailsPopup>();

    BuildDetailsTitle(popup);
    popup.descriptionLabelText = Kit::Label(panel, "Story", Theme::Caption.Sized(34).Left());
    BuildDetailsRewards(popup);

    const auto battle = Kit::PrimaryButton(
        panel, "Battle", "map_battle", [&page] { page.OpenHeroSelection(); }, Kit::Size(520, Theme::ButtonHeight));
    Kit::Silent(battle.button);
    const auto cost = BuildEnergyCost(battle);
    popup.costGroup = cost.group;
    popup.costLabel = cost.label;

    Kit::CloseButton(Kit::Overlay(panel, "Corner"), [&ui] { ui.CloseDetailsPopup(); });
    return popup;
}

} // namespace

LevelItemView& BuildLevelNode(Node& parent) {
    Node& node = parent.AddChild("Level", Anchor::Bottom(NodeSize, NodeSize).Pivot(0.5f, 0.5f));
    auto& view = node.Add<LevelItemView>();
    view.worldsGraphics = {NodePictures(WorldID::VuvoradozCastellum, "forest"),
                           NodePictures(WorldID::VuvoradozGardens, "forge")};
    Kit::Silent(Kit::Tappable(node, [&view] { view.LevelViewClick(); }));

    view.highlight = BuildHighlight(node);
    view.encountersAmountIcon = GrayableIcon(node, "Picture", {}, Anchor::Stretch());
    Image& plate = GrayableIcon(node, "Plate", Sprite("ui/capsule_gold"), Anchor::Bottom(104, 60).At(0, -4));
    view.levelText = Kit::Label(plate.GetNode(), "Number", Theme::Strong, Anchor::Stretch());
    view.grayedTextColor = Color::Hex(0x808080);
    view.star = GrayableIcon(node, "Star", Sprite("icons/star"), Anchor::TopRight(84, 84).At(-4, -4)).GetNode();
    view.locked = GrayableIcon(node, "Lock", Sprite("icons/lock"), Anchor::BottomRight(66, 66).At(-14, 20)).GetNode();

    view.hardIndicator = Kit::Box(node, "Hard");
    view.hardLeftIndicator = BuildHardMark(*view.hardIndicator, "Left", Anchor::Left(124, 54).At(-76, 40));
    view.hardRightIndicator = BuildHardMark(*view.hardIndicator, "Right", Anchor::Right(124, 54).At(76, 10));
    return view;
}

LevelSelectionUI& BuildLevelMap(WorldScreen& page) {
    auto& ui = BuildMenuPage<LevelSelectionUI>(page.GetNode(), "LevelMap");
    ui.worldBackground = Kit::Backdrop(ui.GetNode(), {});
    Node& area = BuildPageArea(ui.GetNode());
    BuildPath(ui, area);
    Kit::TopBar(area, "Header", RoadHeaderHeight + Theme::SmallGap);
    ui.worldLabel = BuildWorldLabel(area);
    BuildRoadBackButton(area, page);
    BuildLevelSelectionDebug(area, ui);
    ui.levelDetailsPopup = BuildDetails(ui, page, area);
    ui.onLevelSelected.AddListener([&ui] { ui.levelDetailsPopup->Show(); });
    return ui;
}

} // namespace Kestrun
