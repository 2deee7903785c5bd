#pragma once

#include "engine/widgets/layout/LayoutGroup.h"
#include "utility/Prelude.h"

#include <glm/vec2.hpp>

#include <optional>
#include <vector>

namespace Kestrun {

/// A size or a position in tiles: columns, then rows.
using Tiles = glm::ivec2;

/// Makes its node a member of the `TileLayoutGroup` above it.
class TileLayoutElement final : public Component {
public:
    /// Lower ones are placed first.
    int priority = 0;
    /// Its inset within its tiles.
    Padding padding;
    /// Its normal size, then others that it takes where they use the group's area better.
    std::vector<Tiles> variants{{1, 1}};

    /// What the last layout chose.
    Tiles variant{1, 1};
    Tiles pos{0, 0};
};

enum class StartCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };

/// Packs its children first-fit on a grid of equal tiles, of which each may cover several. Lines have a fixed length
/// along the constraint axis, and are added as needed. It lays out only when `RebuildLayout` is called, from the size
/// that its node has then.
class TileLayoutGroup final : public Component, public ILayoutElement {
public:
    void RebuildLayout();
    /// Anchors the children at the group's centre without moving them.
    void AnchorToCenter();

    int GetColumns() const { return grid.x; }
    /// The first child's width and the spacing; 0 without children.
    float GetColumnWidth() const;

    /// It asks a group above it for the size that it has.
    LayoutSizes Measure(Axis axis) const override;
    int LayoutPriority() const override { return 1; }
    ILayoutElement* AsLayoutElement() override { return this; }

    Axis constraintAxis = Axis::Horizontal;
    /// The length of a line, and the least number of lines. Their product is the area that variants try to fill.
    Tiles constraintTiles{4, 4};
    Vec2 tileAspectRatio{1.f};
    Padding padding;
    Vec2 spacing{0.f};
    StartCorner startCorner = StartCorner::UpperLeft;
    ChildAlignment alignment = ChildAlignment::UpperLeft;
    /// Resizes its node to the lines.
    bool fitToContent = false;
    bool centerPartialLines = false;

private:
    /// The index, in a vector, of the axis along the lines and of the one across them.
    int Major() const { return constraintAxis == Axis::Horizontal ? 0 : 1; }
    int Minor() const { return 1 - Major(); }

    void CollectChildren();
    Tiles FitToLine(Tiles size) const;
    void ChooseVariants();
    void PackChildren();
    std::vector<int> CountBlanks() const;
    Vec2 FitTiles();
    void PositionChildren(Vec2 tileSize);

    std::vector<Ref<TileLayoutElement>> children;
    /// The extent of the used tiles.
    Tiles grid{0, 0};
    /// The size that a group above has last been told of, if any. Laying out anew at that size leaves it nothing to
    /// do, and a page that refreshes its tiles as it opens would otherwise be laid out once more for each time.
    mutable std::optional<Vec2> measuredSize;
};

} // namespace Kestrun
