/*
 * Works out a grid's size from its number of cells and places them one axis at a time. The number
 * of rows follows from how many columns fit the width, so the width has to be settled before
 * heights are measured or arranged.
 */
#include "engine/widgets/layout/GridLayoutGroup.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace Engine {

LayoutSizes GridLayoutGroup::Measure(Axis axis) const {
    const int cells = MemberCount();
    const auto padded = [&](int count) { return Span(axis, count) + padding.Total(axis); };
    if (axis == Axis::Vertical)
        return {padded(RowCount(cells)), padded(RowCount(cells))};
    if (columns > 0)
        return {padded(std::min(columns, cells)), padded(std::min(columns, cells))};
    return {padded(1), padded(cells)};
}

void GridLayoutGroup::Arrange(Axis axis) {
    const auto members = Members();
    const int cells = static_cast<int>(members.size());
    const int perRow = ColumnCount();
    const bool horizontal = axis == Axis::Horizontal;
    for (int index = 0; Node * child : members) {
        const int row = index / perRow;
        // Seven cells at three a row leave one in the last row, which is aligned by its own
        // length; vertically all rows move as one block.
        const int lineLength = horizontal ? std::min(perRow, cells - row * perRow) : RowCount(cells);
        const int place = horizontal ? index % perRow : row;
        const float start = AlignedStart(axis, Room(axis) - Span(axis, lineLength));
        Place(*child, axis, start + static_cast<float>(place) * Along(cellSize + spacing, axis), Along(cellSize, axis));
        ++index;
    }
}

int GridLayoutGroup::ColumnCount() const {
    if (columns > 0)
        return columns;
    // A row that fits exactly must not lose a cell to rounding.
    constexpr float Tolerance = 0.01f;
    const float step = std::max(cellSize.x + spacing.x, 1.f);
    // The last cell needs no gap after it, hence the added spacing: a room of 320 with cells of
    // 100 and gaps of 10 gives 330 / 110, three columns.
    return std::max(1, FloorToInt((Room(Axis::Horizontal) + spacing.x + Tolerance) / step));
}

int GridLayoutGroup::RowCount(int cells) const {
    return (cells + ColumnCount() - 1) / ColumnCount();
}

float GridLayoutGroup::Span(Axis axis, int cells) const {
    // No cells take 0 rather than minus one gap.
    return cells > 0 ? static_cast<float>(cells) * Along(cellSize + spacing, axis) - Along(spacing, axis) : 0.f;
}

} // namespace Engine
