/*
 * Computes easing curves from a few basic ones that ease in. `Out` and `InOut` derive the other
 * shapes from these, and `Evaluate` picks the curve and pins both ends.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

using Curve = float (*)(float);

float Sine(float t) {
    return 1.f - std::cos(t * std::numbers::pi_v<float> / 2.f);
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Quint(float t) {
    return Quad(t) * Cubic(t);
}

/// Swings out by a tenth before it sets off.
float Back(float t) {
    constexpr float Overshoot = 1.70158f;
    return t * t * ((Overshoot + 1.f) * t - Overshoot);
}

/// Three hops, each twice as high as the last, before the leap.
float Bounce(float t) {
    // The sine touches zero at 2/7, 4/7 and 6/7 and peaks at 1, where the growing factor is 1 as
    // well.
    return std::exp2(6.f * (t - 1.f)) * std::abs(std::sin(t * std::numbers::pi_v<float> * 3.5f));
}

// Runs the curve backward and upside down: `Quad` at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
float Out(Curve in, float t) {
    return 1.f - in(1.f - t);
}

// Two half-size copies that meet at 0.5: `Quad` gives 0.125 at 0.25 and 0.875 at 0.75.
float InOut(Curve in, float t) {
    return t < 0.5f ? in(2.f * t) / 2.f : 1.f - in(2.f - 2.f * t) / 2.f;
}

} // namespace

float Evaluate(Ease ease, float progress) {
    // Rounding inside the curves could miss the exact ends.
    if (progress <= 0.f || progress >= 1.f)
        return progress <= 0.f ? 0.f : 1.f;

    switch (ease) {
    case Ease::Linear: break;
    case Ease::InSine: return Sine(progress);
    case Ease::OutSine: return Out(Sine, progress);
    case Ease::InOutSine: return InOut(Sine, progress);
    case Ease::InQuad: return Quad(progress);
    case Ease::OutQuad: return Out(Quad, progress);
    case Ease::InOutQuad: return InOut(Quad, progress);
    case Ease::InCubic: return Cubic(progress);
    case Ease::OutCubic: return Out(Cubic, progress);
    case Ease::InOutCubic: return InOut(Cubic, progress);
    case Ease::InQuint: return Quint(progress);
    case Ease::OutQuint: return Out(Quint, progress);
    case Ease::InBack: return Back(progress);
    case Ease::OutBack: return Out(Back, progress);
    case Ease::OutBounce: return Out(Bounce, progress);
    // Peaks at 1/3, is back at 0 at 2/3, and rises again.
    case Ease::Flash: return 1.f - std::abs(std::fmod(progress * 3.f, 2.f) - 1.f);
    }
    return progress;
}

} // namespace Engine
