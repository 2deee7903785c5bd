/*
 * Combines a random angle with the square root of a random share of the radius, which keeps points
 * from crowding the centre: 0.25 lands halfway out.
 */
#include "ui/widgets/effects/Scatter.h"

#include <cmath>
#include <numbers>

namespace Kestrun {

Vec2 Scatter(float radius) {
    const float angle = Random::Range(0.f, 2.f * std::numbers::pi_v<float>);
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Random::Value()) * radius;
}

} // namespace Kestrun
