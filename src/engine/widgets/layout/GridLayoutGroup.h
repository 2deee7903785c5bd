#pragma once

#include "engine/widgets/layout/LayoutGroup.h"

namespace Engine {

/// Puts its children into equal cells, row by row from the top left. A last row that is not full follows the
/// alignment by itself.
class GridLayoutGroup final : public LayoutGroup {
public:
    LayoutSizes Measure(Axis axis) const override;
    void Arrange(Axis axis) override;

    Vec2 cellSize{100.f};
    Vec2 spacing{0.f};
    /// 0 is as many as fit.
    int columns = 0;

private:
    int ColumnCount() const;
    int RowCount(int cells) const;
    float Span(Axis axis, int cells) const;
};

} // namespace Engine
