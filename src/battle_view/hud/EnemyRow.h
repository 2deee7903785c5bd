#pragma once

#include "engine/widgets/layout/LayoutGroup.h"
#include "utility/Prelude.h"

#include <optional>

namespace Kestrun::Gameplay {

/// Centres its children side by side, and overlaps them when they are too many. It sets nothing but their x, so that a
/// card may act or fly off meanwhile.
class EnemyRow final : public LayoutGroup {
public:
    LayoutSizes Measure(Axis) const override { return {}; }
    void Arrange(Axis axis) override;
};

/// Makes a child of an `EnemyRow` glide to each new place, except in the frame of its arrival.
class RowGlide final : public Component {
public:
    void MoveTo(float x);

private:
    void OnStart() override { arrived = true; }

    std::optional<float> goal;
    bool arrived = false;
};

} // namespace Kestrun::Gameplay
