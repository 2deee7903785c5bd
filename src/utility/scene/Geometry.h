#pragma once

#include "utility/Prelude.h"

namespace Utility {

namespace Extensions::VectorExtensions {

/// The reciprocal of each component; 0 gives infinity.
template <class Vector>
Vector Inverse(Vector vector) {
    return Vector(1.f) / vector;
}

} // namespace Extensions::VectorExtensions

namespace Utilities {

/// Degrees counter-clockwise from one direction to the other, in [0, 360); 0 when either has no length.
inline float Angle360(Vec2 from, Vec2 to) {
    constexpr float Negligible = 1e-30f;
    const float lengthsSquared = glm::dot(from, from) * glm::dot(to, to);
    if (lengthsSquared < Negligible)
        return 0.f;
    const float angle = glm::degrees(std::acos(Clamp(glm::dot(from, to) / std::sqrt(lengthsSquared), -1.f, 1.f)));
    const bool clockwise = from.x * to.y - from.y * to.x < 0.f;
    return clockwise && angle > 0.f ? 360.f - angle : angle;
}

} // namespace Utilities
} // namespace Utility
