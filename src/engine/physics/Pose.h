#pragma once

#include "engine/base/Math.h"

#include <glm/gtc/quaternion.hpp>

namespace Engine {

using Quat = glm::quat;

inline constexpr Quat NoTurn{1.f, 0.f, 0.f, 0.f};

/// Where a body is in space, and how it is turned.
struct Pose {
    Vec3 position{0.f};
    Quat rotation = NoTurn;

    bool operator==(const Pose&) const = default;
};

} // namespace Engine
