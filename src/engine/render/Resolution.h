#pragma once

#include <algorithm>
#include <cmath>

/// The few sizes at which pictures and letters are rasterised, so that resizing seldom needs a new one.
namespace Engine::Resolution {

/// Rasters this much finer than the screen stay crisp between pixels and when turned.
constexpr float Oversampling = 1.3f;

/// The first step whose size is at least `pixels`. Each step is √2 times the one before.
inline int StepFor(float pixels) {
    return static_cast<int>(std::ceil(2.f * std::log2(std::max(pixels, 1.f))));
}

inline int PixelsAt(int step) {
    return static_cast<int>(std::lround(std::exp2(0.5f * static_cast<float>(step))));
}

/// The scale to rasterise a node for. A pulse or a pop from nothing passes through one or two of them.
constexpr float ForScale(float scale) {
    return scale < 0.65f ? 0.5f : scale < 1.45f ? 1.f : scale < 2.9f ? 2.f : 4.f;
}

} // namespace Engine::Resolution
