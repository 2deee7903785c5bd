/*
 * Assembles widgets from nodes and `Kit` parts: a builder creates the nodes, adds the component,
 * fills in its references and returns it for further setup. `WireTab` and `AsTile` instead equip
 * what the caller has already built. Sibling order matters in several places, as it decides what
 * is drawn over what.
 */
#include "ui/widgets/WidgetLayouts.h"

#include "engine/widgets/graphics/RectMask.h"
#include "engine/widgets/layout/LayoutElement.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/screen/SafeArea.h"

namespace Kestrun::Widgets {
namespace {

Node& BuildThresholdMark(Node& parent) {
    Image& mark = parent.AddChild("Mark", Anchor::LeftBand(5)).Add<Image>(Theme::Ivory);
    mark.SetHitTarget(false);
    return mark.GetNode();
}

Kit::IconButtonParts BuildPagerArrow(Node& pager, std::string name, const Anchor& place) {
    return Kit::IconButton(pager, std::move(name), Sprite("icons/back"), {}, place, Kit::ButtonStyle::Secondary);
}

} // namespace

Bar& BuildBar(Node& parent, std::string name, Theme::Tone tone, const Kit::Place& place) {
    const auto parts = Kit::Bar(parent, std::move(name), tone, place);
    auto& bar = parts.node.Add<Bar>();
    bar.barFill = parts.fill;
    bar.valueText = parts.label;

    // The preview needs a tone other than the bar's own, or the two fills could not be told apart.
    const Theme::Tone previewTone = tone == Theme::Tone::Gold ? Theme::Tone::Gray : Theme::Tone::Gold;
    bar.secondaryBarFill = Kit::Icon(parts.node, "Preview", Kit::SpriteOf(Kit::Toned::BarFill, previewTone),
                                     parts.fill.GetNode().GetAnchor());
    // Behind the main fill, so that the preview shows only where it reaches further.
    bar.secondaryBarFill->GetNode().SetAsFirstSibling();
    return bar;
}

BarThresholds& BuildBarThresholds(Bar& bar) {
    const Node& fill = bar.barFill->GetNode();
    auto& thresholds = bar.GetNode().Add<BarThresholds>();
    thresholds.thresholdsParent = fill.Parent()->AddChild("Thresholds", fill.GetAnchor());
    // A new child comes last; this moves it to just above the fill and below the siblings that
    // followed the fill.
    thresholds.thresholdsParent->SetSiblingIndex(fill.SiblingIndex() + 1);
    thresholds.thresholdTemplate = BuildThresholdMark;
    return thresholds;
}

void WireTab(Tab& tab, TabController& group, const Kit::TabParts& parts) {
    // The label's parent is what shifts, so anything beside the label moves along with it.
    tab.content = parts.label.GetNode().Parent();
    tab.highlight = parts.selected;
    tab.selectOffset = {0.f, 4.f};
    // The listener holds the tab by reference, so the tab must live as long as the button can be
    // clicked. Until `AddTab` has set the group, a click does nothing.
    parts.button.OnClick().AddListener([&tab] { tab.Click(); });
    group.AddTab(tab);
}

ObjectSelection& BuildPager(Node& parent, InteractableList& list, Kit::OnClick onClose, const Kit::Place& place) {
    constexpr float Height = Theme::ButtonHeight;
    constexpr float ButtonWidth = 220.f;
    Node& node = Kit::Box(parent, "Pager", place.value_or(Kit::Size(Kit::Fill, Height)));
    auto& pager = node.Add<ObjectSelection>();
    pager.interactableList = list;
    pager.showPreviousBtn = BuildPagerArrow(node, "Previous", Anchor::LeftBand(ButtonWidth)).button;
    // Inset by a button's width on each side, which keeps the counter clear of both arrows.
    pager.currentNumberText = Kit::Label(node, "Counter", Theme::Number, Anchor::Stretch().Inset(ButtonWidth, 0));

    const auto next = BuildPagerArrow(node, "Next", Anchor::RightBand(ButtonWidth));
    next.icon.SetMirrored(true);
    pager.showNextBtn = next.button;

    // Without a callback there is no closing button, and the last element keeps the plain pager.
    if (onClose) {
        pager.showNextCloseBtn =
            Kit::PrimaryButton(node, "Done", "pager_done", {}, Anchor::RightBand(ButtonWidth)).button;
        // It shares the next button's band, and as first sibling it lies beneath that button.
        pager.showNextCloseBtn->GetNode().SetAsFirstSibling();
        pager.showCloseBtnOnLastElement = true;
        pager.onClose.AddListener(std::move(onClose));
    }
    return pager;
}

PulsatingUIElement& BuildPulsingBadge(Node& parent, std::string name, const Kit::Place& place) {
    const auto parts = Kit::Badge(parent, std::move(name), Theme::Tone::Red, place);
    parts.label.SetText("!");
    parts.label.SetFontSize(Theme::Number.size);
    // Scaling works from the pivot, so a centred one makes the badge swell evenly instead of
    // drifting.
    parts.node.SetAnchor(parts.node.GetAnchor().Pivot(0.5f, 0.5f));
    parts.node.SetActive(false);

    auto& badge = parts.node.Add<PulsatingUIElement>();
    badge.maxScaleMultiplier = Vec2(1.18f);
    badge.easeIn = badge.easeOut = Ease::InOutSine;
    return badge;
}

SimpleShine& BuildShine(Node& parent, float width, bool single) {
    Node& clip = Kit::Overlay(parent, "ShineClip");
    clip.Add<RectMask>();
    // The streak reaches half the clip's height beyond its top and bottom, so that its tilted ends
    // stay out of sight; the mask cuts off the rest.
    Node& streak = clip.AddChild("Shine", Anchor::Between({0.35f, -0.5f}, {0.65f, 1.5f}));
    streak.SetRotation(-20.f);
    auto& light = streak.Add<Image>(Sprite("ui/glow"), Color::White().WithAlpha(0.55f), ImageMode::Stretch);
    light.SetAdditive(true);
    light.SetHitTarget(false);

    auto& shine = streak.Add<SimpleShine>();
    shine.single = single;
    // An endless shine sweeps far past the edges, which gives it a rest between passes.
    shine.speed = single ? 1.4f : 0.35f;
    shine.magnitude = single ? width : width * 3.f;
    return shine;
}

Node& BuildSafeArea(Node& parent, std::string name) {
    return parent.AddChild(std::move(name)).Add<SafeArea>().GetNode();
}

TileLayoutGroup& BuildTileGrid(Node& parent, std::string name, int columns, Vec2 tileAspectRatio, float gap) {
    const bool inGroup = parent.Get<LayoutGroup>() != nullptr;
    // In a layout group the parent decides the size, so it starts at zero. Elsewhere it spans the
    // parent's top, and its height comes from `fitToContent`.
    Node& node = parent.AddChild(std::move(name), inGroup ? Anchor::Centre(0, 0) : Anchor::TopBand(0));
    node.Add<LayoutElement>().SetFlexibleWidth(1.f);

    auto& grid = node.Add<TileLayoutGroup>();
    // One row is only the minimum, but it also sets the area for variants. With 4 columns, three
    // tiles of 2 by 1 overrun it by 2, so the first two shrink to 1 by 1 if they have that
    // variant.
    grid.constraintTiles = {columns, 1};
    grid.tileAspectRatio = tileAspectRatio;
    grid.spacing = Vec2(gap);
    grid.fitToContent = true;
    return grid;
}

TileLayoutElement& AsTile(Node& child, std::vector<Tiles> variants, int priority) {
    auto& element = child.Add<TileLayoutElement>();
    // The first variant is the normal size. With an empty list the layout logs an error and leaves
    // the child out.
    element.variants = std::move(variants);
    element.priority = priority;
    return element;
}

} // namespace Kestrun::Widgets
