#pragma once

#include "utility/Prelude.h"

#include <functional>

namespace Kestrun {

/// Chooses, by the screen's shape, how the scaler on its node blends between matching width and matching height.
class CanvasScalerHelper final : public Component {
public:
    /// Does nothing to a scaler that expands or shrinks.
    void AdjustRatioMatch() const;

    /// From the screen's height over its width to the match: 0 for width, 1 for height.
    std::function<float(float ratio)> ratioMatchCurve = [](float) { return 0.5f; };

private:
    void OnCreate() override { AdjustRatioMatch(); }
};

} // namespace Kestrun
