/*
 * Builds the nodes from which the kit's layouts are made: boxes, rows, columns, grids and
 * scrolling areas. Lengths travel inside an Anchor, where Size writes Fill as a stretch and Fit as
 * zero, and Box reads them back with LengthOf. Box then turns them into a request to a row or
 * column, leaves them to a grid's cells, or lets the node follow its content elsewhere. A parent
 * must therefore have its layout group before Box adds children to it.
 */
#include "ui/kit/Arrangement.h"

#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/RectMask.h"
#include "engine/widgets/layout/LayoutElement.h"
#include "engine/widgets/layout/SizeToContent.h"

namespace Kestrun::Kit {

namespace {

float LengthOf(const Anchor& anchor, Axis axis) {
    // Anchors that differ along the axis mean Fill, whatever the sizeDelta; otherwise the
    // sizeDelta is the length, and 0 reads as Fit.
    return Along(anchor.min, axis) != Along(anchor.max, axis) ? Fill : Along(anchor.sizeDelta, axis);
}

// Along the group, Fill prefers a length of 0, so that the content doesn't count and the shares
// come out equal. A fixed length is both minimum and preferred with no flexible part, which keeps
// it as it is.
LayoutSizes SizesFor(float length, bool alongTheGroup) {
    constexpr float None = LayoutSizes::None;
    if (length == Fill)
        return {.min = None, .preferred = alongTheGroup ? 0.f : None, .flexible = 1.f};
    if (length == Fit)
        return {.min = None, .preferred = None, .flexible = 0.f};
    return {.min = length, .preferred = length, .flexible = 0.f};
}

void AskGroupFor(Node& node, float width, float height) {
    // Box calls this under a LinearLayoutGroup, so a parent that is no row is a column.
    const bool inRow = node.Parent()->Get<HorizontalLayoutGroup>() != nullptr;
    const LayoutSizes across = SizesFor(width, inRow);
    const LayoutSizes down = SizesFor(height, !inRow);
    auto& element = node.Add<LayoutElement>();
    element.SetMinWidth(across.min).SetPreferredWidth(across.preferred).SetFlexibleWidth(across.flexible);
    element.SetMinHeight(down.min).SetPreferredHeight(down.preferred).SetFlexibleHeight(down.flexible);
}

void FollowContent(Node& node, float width, float height) {
    // If neither length is Fit, nothing is added and the anchor alone sets the size.
    if (width == Fit)
        node.Add<SizeToContent>(height == Fit ? FitAxes::Both : FitAxes::Width);
    else if (height == Fit)
        node.Add<SizeToContent>(FitAxes::Height);
}

template <class Group>
Group& AsLine(Node& node, float gap, float padding) {
    auto& group = node.Add<Group>();
    group.spacing = gap;
    group.padding = Padding::All(padding);
    group.alignment = ChildAlignment::MiddleCentre;
    // Children get the lengths that AskGroupFor has put into their LayoutElement.
    group.childWidth = group.childHeight = ChildSize::Preferred;
    return group;
}

/// Columns and grids have no width of their own to bring to a row.
Anchor Block(const Node& parent) {
    return parent.Get<LinearLayoutGroup>() ? Size(Fill, Fit) : Anchor::Stretch();
}

} // namespace

Anchor Size(float width, float height) {
    // Size(Fill, 120) gives min (0, 0.5), max (1, 0.5) and sizeDelta (0, 120): glm::max lifts the
    // -1 of Fill to 0.
    const Vec2 reach(width == Fill ? 0.5f : 0.f, height == Fill ? 0.5f : 0.f);
    return {.min = 0.5f - reach, .max = 0.5f + reach, .sizeDelta = glm::max(Vec2(width, height), 0.f)};
}

Anchor Flowing(const Node& parent) {
    return parent.Get<HorizontalLayoutGroup>() ? Size(Fit, Fit) : Block(parent);
}

Node& Box(Node& parent, std::string name, const Anchor& anchor) {
    Node& node = parent.AddChild(std::move(name), anchor);
    const float width = LengthOf(anchor, Axis::Horizontal);
    const float height = LengthOf(anchor, Axis::Vertical);
    if (parent.Get<LinearLayoutGroup>())
        AskGroupFor(node, width, height);
    else if (!parent.Get<GridLayoutGroup>())
        FollowContent(node, width, height);
    return node;
}

Node& Overlay(Node& parent, std::string name, const Anchor& anchor) {
    Node& node = parent.AddChild(std::move(name), anchor);
    // The parent's group passes over an ignored child, so the anchor stays in force.
    node.Add<LayoutElement>().SetIgnored();
    return node;
}

Node& Spacer(Node& parent, float length) {
    // A row takes the length as width, any other parent as height; the other side is Fit, so the
    // empty gap asks for no room there.
    return Box(parent, "Spacer", parent.Get<HorizontalLayoutGroup>() ? Size(length, Fit) : Size(Fit, length));
}

Node& Column(Node& parent, float gap, const Place& place) {
    return AsColumn(Box(parent, "Column", place.value_or(Block(parent))), gap).GetNode();
}

Node& Row(Node& parent, float gap, const Place& place) {
    return AsRow(Box(parent, "Row", place.value_or(Flowing(parent))), gap).GetNode();
}

Node& Grid(Node& parent, Vec2 cellSize, int columns, float gap, const Place& place) {
    return AsGrid(Box(parent, "Grid", place.value_or(Block(parent))), cellSize, columns, gap).GetNode();
}

VerticalLayoutGroup& AsColumn(Node& node, float gap, float padding) {
    return AsLine<VerticalLayoutGroup>(node, gap, padding);
}

HorizontalLayoutGroup& AsRow(Node& node, float gap, float padding) {
    return AsLine<HorizontalLayoutGroup>(node, gap, padding);
}

GridLayoutGroup& AsGrid(Node& node, Vec2 cellSize, int columns, float gap, float padding) {
    auto& grid = node.Add<GridLayoutGroup>();
    grid.cellSize = cellSize;
    grid.columns = columns;
    grid.spacing = Vec2(gap);
    grid.padding = Padding::All(padding);
    grid.alignment = ChildAlignment::UpperCentre;
    return grid;
}

ScrollParts ScrollArea(Node& parent, std::string name, Axis axis, const Place& place) {
    Node& node = Box(parent, std::move(name), place.value_or(Anchor::Stretch()));
    node.Add<Image>(Color::Clear());
    node.Add<RectMask>();
    // The content is pinned to the start of the axis and has no length along it yet. The three
    // builders below add a SizeToContent for that axis.
    Node& content = node.AddChild("Content", axis == Axis::Vertical ? Anchor::TopBand(0.f) : Anchor::LeftBand(0.f));
    auto& view = node.Add<ScrollView>(axis);
    view.content = content;
    return {node, view, content};
}

ScrollParts ScrollColumn(Node& parent, std::string name, float gap, const Place& place) {
    const ScrollParts scroll = ScrollArea(parent, std::move(name), Axis::Vertical, place);
    AsColumn(scroll.content, gap, Theme::SmallGap);
    // The band already gives the width, so just the height follows the items; without this it
    // would stay at the 0 from ScrollArea.
    scroll.content.Add<SizeToContent>(FitAxes::Height);
    return scroll;
}

ScrollParts ScrollRow(Node& parent, std::string name, float gap, const Place& place) {
    const ScrollParts scroll = ScrollArea(parent, std::move(name), Axis::Horizontal, place);
    AsRow(scroll.content, gap, Theme::SmallGap);
    scroll.content.Add<SizeToContent>(FitAxes::Width);
    return scroll;
}

ScrollParts ScrollGrid(Node& parent, std::string name, Vec2 cellSize, int columns, float gap, const Place& place) {
    const ScrollParts scroll = ScrollArea(parent, std::move(name), Axis::Vertical, place);
    AsGrid(scroll.content, cellSize, columns, gap, Theme::SmallGap);
    // Ten items in 4 columns make 3 rows, so the height comes to 3 cells, 2 gaps and the padding
    // at both ends.
    scroll.content.Add<SizeToContent>(FitAxes::Height);
    return scroll;
}

} // namespace Kestrun::Kit
