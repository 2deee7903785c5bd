#pragma once

namespace Engine {

/// How a tween's progress bends. The back eases overshoot; `Flash` goes to the end and back, and to the end again.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuint,
    OutQuint,
    InBack,
    OutBack,
    OutBounce,
    Flash
};

inline constexpr Ease DefaultEase = Ease::OutQuad;

/// Exactly 0 at 0 and exactly 1 at 1.
float Evaluate(Ease ease, float progress);

} // namespace Engine
