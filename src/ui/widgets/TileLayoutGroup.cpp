/*
 * Turns child tiles into anchors step by step: collect and sort them, choose a variant for each,
 * pack them, derive the tile size from the node, and place them. Each step reads what earlier ones
 * left in `children`, `grid` or the node's size, so their order matters. Packing counts along and
 * across the lines, while the stored positions are columns and rows.
 */
#include "ui/widgets/TileLayoutGroup.h"

#include <algorithm>

namespace Kestrun {
namespace {

/// Which tiles are taken. Its positions and sizes are (along a line, across the lines).
class Occupancy {
public:
    explicit Occupancy(int lineLength) : lineLength(lineLength) {}

    /// Takes the first free place, line by line. The size must fit a line.
    Tiles Take(Tiles size) {
        // The search ends, because a line past the taken ones is wholly free and the size is no
        // longer than a line.
        for (int line = 0;; ++line) {
            filled.resize(std::max(filled.size(), static_cast<std::size_t>((line + size.y) * lineLength)));
            for (int start = 0; start + size.x <= lineLength; ++start) {
                if (TryTake({start, line}, size))
                    return {start, line};
            }
        }
    }

private:
    bool TryTake(Tiles corner, Tiles size) {
        const auto startOf = [&](int line) { return filled.begin() + (corner.y + line) * lineLength + corner.x; };
        // Every cell is checked before one is marked, so a refused place stays as it was.
        for (int line = 0; line < size.y; ++line) {
            if (std::any_of(startOf(line), startOf(line) + size.x, std::identity{}))
                return false;
        }
        for (int line = 0; line < size.y; ++line)
            std::fill_n(startOf(line), size.x, true);
        return true;
    }

    int lineLength;
    std::vector<bool> filled;
};

int Area(Tiles size) {
    return size.x * size.y;
}

Vec2 Total(const Padding& padding) {
    return {padding.Total(Axis::Horizontal), padding.Total(Axis::Vertical)};
}

// Both factors count from the bottom left; the enumerations run in reading order.

Vec2 FactorOf(StartCorner corner) {
    // `LowerRight` is 3, which gives 3 % 2 = 1 and 1 - 3 / 2 = 0: right and bottom.
    const int index = static_cast<int>(corner);
    return {index % 2, 1 - index / 2};
}

Vec2 FactorOf(ChildAlignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vec2(index % 3, 2 - index / 3) / 2.f;
}

Vec2 MarginsAt(Vec2 corner, const Padding& padding) {
    return Vec2(padding.left, padding.bottom) * (1.f - corner) + Vec2(padding.right, padding.top) * corner;
}

} // namespace

void TileLayoutGroup::RebuildLayout() {
    children.clear();
    grid = {0, 0};
    if (constraintTiles.x < 1 || constraintTiles.y < 1) {
        Log::Error("{}: a tile layout needs at least one tile each way", GetNode().Path());
        return;
    }
    CollectChildren();
    ChooseVariants();
    PackChildren();
    PositionChildren(FitTiles());
    // An unset `measuredSize` compares unequal to a size, so a node that was never measured is
    // marked too.
    if (measuredSize != GetNode().Size())
        Layout::MarkDirty(GetNode());
}

LayoutSizes TileLayoutGroup::Measure(Axis axis) const {
    measuredSize = GetNode().Size();
    return {.min = Along(*measuredSize, axis)};
}

void TileLayoutGroup::AnchorToCenter() {
    for (const auto& child : children) {
        if (!child)
            continue;
        Node& node = child->GetNode();
        // Changing the anchor can shift the node, so its place is read first and put back
        // afterwards.
        const Vec2 position = node.LocalPosition();
        node.SetAnchor({.pivot = node.GetAnchor().pivot, .sizeDelta = node.Size()});
        node.SetLocalPosition(position);
    }
}

float TileLayoutGroup::GetColumnWidth() const {
    return children.empty() || !children.front() ? 0.f : children.front()->GetNode().Size().x + spacing.x;
}

void TileLayoutGroup::CollectChildren() {
    for (const auto& node : GetNode().Children()) {
        auto* element = node->Get<TileLayoutElement>();
        if (!element || !node->IsActiveSelf() || node->IsDoomed())
            continue;
        if (element->variants.empty())
            Log::Error("{}: a tile needs a size", node->Path());
        else
            children.emplace_back(element);
    }
    std::ranges::stable_sort(children, {}, [](const auto& child) { return child->priority; });
}

Tiles TileLayoutGroup::FitToLine(Tiles size) const {
    size = glm::max(size, 0);
    const int lineLength = constraintTiles[Major()];
    if (size[Major()] <= lineLength)
        return size;
    // Shrinks in proportion: 6 along by 3 across, on a line of 4, becomes 4 by 2.
    const float ratio = static_cast<float>(size[Minor()]) / static_cast<float>(size[Major()]);
    size[Minor()] = std::max(1, RoundToInt(ratio * static_cast<float>(lineLength)));
    size[Major()] = lineLength;
    return size;
}

void TileLayoutGroup::ChooseVariants() {
    int budget = Area(constraintTiles);
    for (const auto& child : children) {
        child->variant = FitToLine(child->variants.front());
        budget -= Area(child->variant);
    }
    // A child grows into spare area, or shrinks while there is too little, but never past the budget.
    for (const auto& child : children) {
        // A negative `budget` means that the tiles need too much area. With 4 to spare, a change
        // of +4 is taken and one of +6 is not; at zero only a variant of equal area passes.
        // Children earlier in the order choose first.
        for (std::size_t index = 1; index < child->variants.size(); ++index) {
            const Tiles candidate = FitToLine(child->variants[index]);
            const int change = Area(candidate) - Area(child->variant);
            if (glm::sign(change) == glm::sign(budget) && std::abs(change) <= std::abs(budget)) {
                child->variant = candidate;
                budget -= change;
            }
        }
    }
}

void TileLayoutGroup::PackChildren() {
    // Swapping twice restores the order, so one function converts both the size going in and the
    // place coming out.
    const auto swapIfVertical = [this](Tiles tiles) { return Tiles(tiles[Major()], tiles[Minor()]); };
    Occupancy occupancy(constraintTiles[Major()]);
    for (const auto& child : children) {
        child->pos = swapIfVertical(occupancy.Take(swapIfVertical(child->variant)));
        grid = glm::max(grid, child->pos + child->variant);
    }
}

std::vector<int> TileLayoutGroup::CountBlanks() const {
    const auto lines = static_cast<std::size_t>(std::max(grid[Minor()], constraintTiles[Minor()]));
    // Counted against the longest used line, not the constraint: where that is 3, a line with 2
    // taken tiles has 1 blank.
    std::vector<int> blanks(lines, grid[Major()]);
    std::vector<bool> tiedToPrevious(lines);
    for (const auto& child : children) {
        const auto first = static_cast<std::size_t>(child->pos[Minor()]);
        for (auto line = first; line < first + static_cast<std::size_t>(child->variant[Minor()]); ++line) {
            blanks[line] -= child->variant[Major()];
            if (line > first)
                tiedToPrevious[line] = true;
        }
    }
    // Lines that one child crosses shift together, by as little as the fullest of them.
    for (std::size_t line = 1; line < lines; ++line) {
        // This pass carries the smallest count forward and the next one carries it back: tied
        // lines with 2, 0, 1 become 2, 0, 0 and then 0, 0, 0.
        if (tiedToPrevious[line])
            blanks[line] = std::min(blanks[line], blanks[line - 1]);
    }
    for (std::size_t line = lines - 1; line > 0; --line) {
        if (tiedToPrevious[line])
            blanks[line - 1] = blanks[line];
    }
    return blanks;
}

Vec2 TileLayoutGroup::FitTiles() {
    Node& node = GetNode();
    const Vec2 counted = glm::max(grid, constraintTiles);
    const Vec2 free = node.Size() - Total(padding) - spacing * (counted - 1.f);
    // Tiles are sized for the constraint, even where more lines than that are used.
    const Vec2 units = free / Vec2(constraintTiles) / tileAspectRatio;
    if (!fitToContent)
        return tileAspectRatio * std::min(units.x, units.y);

    const Vec2 tileSize = tileAspectRatio * units[Major()];
    // Only the size across the lines changes, since the tiles fill the line exactly. With 400 by
    // 300 free and 4 columns by 5 rows of square tiles, a tile is 100 wide and the node grows 200
    // taller.
    node.SetSize(node.Size() - (free - tileSize * counted));
    return tileSize;
}

void TileLayoutGroup::PositionChildren(Vec2 tileSize) {
    const Vec2 step = tileSize + spacing;
    const Vec2 corner = FactorOf(startCorner);
    const Vec2 inward = 1.f - 2.f * corner;
    const Vec2 leftOver = GetNode().Size() - Total(padding) - (step * Vec2(grid) - spacing);
    // Moves the block from its start corner to its alignment: with 60 left over, centring shifts
    // it by 30 from the left, or by -30 from the right.
    const Vec2 origin = (FactorOf(alignment) - corner) * leftOver + inward * MarginsAt(corner, padding);
    const std::vector<int> blanks = CountBlanks();

    for (const auto& child : children) {
        Vec2 tile = child->pos;
        if (centerPartialLines)
            tile[Major()] += static_cast<float>(blanks[static_cast<std::size_t>(child->pos[Minor()])]) / 2.f;

        Node& node = child->GetNode();
        const Vec2 pivot = node.GetAnchor().pivot;
        // A tile also covers the gaps that it spans: with a step of 110 and a spacing of 10, two
        // columns make 210.
        const Vec2 size = step * Vec2(child->variant) - spacing - Total(child->padding);
        const Vec2 start = origin + inward * (MarginsAt(corner, child->padding) + step * tile);
        // `start` is the child's corner nearest the start corner, but an anchor places the pivot.
        // From the upper left, a centred pivot on a size of 100 by 100 adds (50, -50).
        node.SetAnchor({corner, corner, pivot, start + size * (pivot - corner), size});
    }
}

} // namespace Kestrun
