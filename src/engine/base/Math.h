/*
 * Holds the plain value types and small functions for geometry, colour and interpolation. Nothing
 * here keeps state or corrects its input: reversed corners and channels outside 0 to 1 are stored
 * as given, and clamping is a separate call.
 */
#pragma once

#include <glm/glm.hpp>

#include <cmath>
#include <cstdint>

namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

/// An upright rectangle, y up.
struct Rect {
    Vec2 min{0.f};
    Vec2 max{0.f};

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    // Edges count as inside, so a rectangle whose corners coincide contains that one point
    // although `IsEmpty` is true.
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    // Rectangles that do not meet give reversed corners: x from 0 to 1 against 2 to 3 yields min 2
    // and max 1. Test `IsEmpty` before using the size, which is negative here.
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

/// A colour with straight alpha, each channel from 0 to 1.
struct Color {
    float r = 1.f;
    float g = 1.f;
    float b = 1.f;
    float a = 1.f;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1.f) {
        // The mask drops the higher channels left by the shift: 0xFF8000 gives red 1, green
        // 128/255 and blue 0.
        constexpr auto channel = [](std::uint32_t bits) { return static_cast<float>(bits & 0xFFU) / 255.f; };
        return {channel(rgb >> 16U), channel(rgb >> 8U), channel(rgb), alpha};
    }
    static constexpr Color White() { return {1.f, 1.f, 1.f, 1.f}; }
    static constexpr Color Black() { return {0.f, 0.f, 0.f, 1.f}; }
    static constexpr Color Clear() { return {0.f, 0.f, 0.f, 0.f}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

/// Unlike std::clamp, it is defined for reversed bounds: `low` is tested first.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    // With low 10 and high 0, a value of 5 gives 10 and 20 gives 0. A NaN fails both comparisons
    // and comes back unchanged.
    return value < low ? low : value > high ? high : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.f, 1.f);
}

/// The three interpolations do not clamp `t`: some eases overshoot.
constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

inline Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * t;
}

constexpr Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

inline int FloorToInt(float value) {
    // A bare cast would cut towards zero: -0.5 must give -1, not 0.
    return static_cast<int>(std::floor(value));
}

inline int CeilToInt(float value) {
    return static_cast<int>(std::ceil(value));
}

/// Halves go to the even neighbour.
inline int RoundToInt(float value) {
    // Follows the current rounding mode, by default to nearest even: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(value));
}

} // namespace Engine
