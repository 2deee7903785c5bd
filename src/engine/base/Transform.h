#pragma once

#include "engine/base/Math.h"

namespace Engine {

/// An affine map of the plane: where the unit axes and the origin end up.
struct Transform {
    Vec2 xAxis{1.f, 0.f};
    Vec2 yAxis{0.f, 1.f};
    Vec2 origin{0.f};

    /// Scales, then turns counter-clockwise, then moves.
    static Transform From(Vec2 position, float degrees, Vec2 scale) {
        if (degrees == 0.f)
            return {{scale.x, 0.f}, {0.f, scale.y}, position};
        const float sine = std::sin(glm::radians(degrees));
        const float cosine = std::cos(glm::radians(degrees));
        return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
    }

    Vec2 Direction(Vec2 direction) const { return xAxis * direction.x + yAxis * direction.y; }
    Vec2 Point(Vec2 point) const { return origin + Direction(point); }
    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    /// Applies `inner` first.
    Transform operator*(const Transform& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), Point(inner.origin)};
    }

    /// A map that squashes the plane flat has no inverse; it gives one that sends every point to the origin.
    Transform Inverse() const {
        const float determinant = Determinant();
        if (determinant == 0.f)
            return {Vec2(0.f), Vec2(0.f), Vec2(0.f)};
        Transform inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant, Vec2(0.f)};
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }

    /// The smallest upright rectangle around the mapped one.
    Rect Bounds(const Rect& rect) const {
        const Vec2 centre = Point(rect.Centre());
        const Vec2 reach = (glm::abs(xAxis * rect.Width()) + glm::abs(yAxis * rect.Height())) * 0.5f;
        return {centre - reach, centre + reach};
    }
};

} // namespace Engine
