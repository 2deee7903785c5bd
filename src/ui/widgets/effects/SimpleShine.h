#pragma once

#include "utility/Prelude.h"

namespace Kestrun {

/// Sweeps its node from side to side, as a shine under a mask.
class SimpleShine final : public Component {
public:
    /// Shows the node and begins a sweep.
    void Restart();

    /// Sweeps a second.
    float speed = 2.f;
    /// Half the length of a sweep.
    float magnitude = 1000.f;
    /// Hides itself, except for one sweep after each `Restart`.
    bool single = false;

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    float phase = 0.f;
    bool backwards = false;
    Vec2 startPosition{0.f};
};

} // namespace Kestrun
