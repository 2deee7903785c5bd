#pragma once

#include "engine/widgets/layout/LayoutGroup.h"
#include "utility/Prelude.h"

namespace Kestrun::Gameplay {

/// Centres its children side by side, and overlaps them when they are too many. It sets nothing but their x, so that a
/// card may act or fly off meanwhile. They go to their places at once, so that the row of cards and the row of dice
/// slots beneath it are always in line, and so are the dice, which a slot places only when it is told.
class EnemyRow final : public LayoutGroup {
public:
    LayoutSizes Measure(Axis) const override { return {}; }
    void Arrange(Axis axis) override;
};

} // namespace Kestrun::Gameplay
