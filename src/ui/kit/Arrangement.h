#pragma once

#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/layout/GridLayoutGroup.h"
#include "engine/widgets/layout/LinearLayoutGroup.h"
#include "ui/kit/Theme.h"

#include <optional>
#include <string>

namespace Kestrun::Kit {

/// Where a part goes: any `Anchor`, or `{}` for the builder's usual size. In a row or column only the anchor's size
/// counts, so write `Kit::Size(300, 120)` or `Kit::Size(Kit::Fill, Kit::Fit)` there.
using Place = std::optional<Anchor>;

/// A length that takes the room there is, as any stretching anchor does; in a row or column, an equal share of it.
inline constexpr float Fill = -1.f;
/// A length that follows the part's text, or its children if it is a row, column or grid. It works in any anchor:
/// `Anchor::TopBand(Kit::Fit)`.
inline constexpr float Fit = 0.f;

/// In the middle of the parent. Each length is a number, `Fill` or `Fit`.
Anchor Size(float width, float height);

/// The usual place of labels and groups: as wide as a column, as large as their content in a row, and otherwise all of
/// the parent.
Anchor Flowing(const Node& parent);

/// An empty node. Use it instead of `AddChild` wherever `Fill` or `Fit` should work.
Node& Box(Node& parent, std::string name, const Anchor& anchor = Anchor::Stretch());
/// An empty node that keeps its anchor even in a row, column or grid: a holder for a badge or a background.
Node& Overlay(Node& parent, std::string name, const Anchor& anchor = Anchor::Stretch());
/// A gap in a row or column. By default it pushes its neighbours to the ends.
Node& Spacer(Node& parent, float length = Fill);

// Rows and columns centre their children, grids fill from the top. They have no padding.
Node& Column(Node& parent, float gap = Theme::Gap, const Place& place = {});
Node& Row(Node& parent, float gap = Theme::Gap, const Place& place = {});
/// 0 columns is as many as fit.
Node& Grid(Node& parent, Vec2 cellSize, int columns = 0, float gap = Theme::Gap, const Place& place = {});

// These make an existing, still empty node lay out its children, so that a panel of height `Fit` grows with them.
// Set `alignment` on the result.
VerticalLayoutGroup& AsColumn(Node& node, float gap = Theme::Gap, float padding = 0.f);
HorizontalLayoutGroup& AsRow(Node& node, float gap = Theme::Gap, float padding = 0.f);
GridLayoutGroup& AsGrid(Node& node, Vec2 cellSize, int columns = 0, float gap = Theme::Gap, float padding = 0.f);

struct ScrollParts {
    Node& node;
    ScrollView& view;
    /// The items' parent, which grows with them.
    Node& content;
};

// Clipped areas that scroll. By default they take all the room there is.
ScrollParts ScrollColumn(Node& parent, std::string name, float gap = Theme::Gap, const Place& place = {});
ScrollParts ScrollRow(Node& parent, std::string name, float gap = Theme::Gap, const Place& place = {});
ScrollParts ScrollGrid(Node& parent, std::string name, Vec2 cellSize, int columns = 0, float gap = Theme::Gap,
                       const Place& place = {});
/// Its content has no layout: give it a length yourself.
ScrollParts ScrollArea(Node& parent, std::string name, Axis axis, const Place& place = {});

} // namespace Kestrun::Kit
