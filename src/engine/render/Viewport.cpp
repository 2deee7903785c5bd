/*
 * Fits the world into the middle of a surface, and turns clip rectangles in world units into boxes
 * of pixels on it.
 */
#include "engine/render/Viewport.h"

#include <algorithm>

namespace Engine {

Viewport Viewport::Fit(Pixels surface) {
    // Keeps a surface without width or height from causing a division by zero.
    surface = glm::max(surface, 1);
    const Vec2 room(surface);
    const Vec2 world{WorldWidth, std::round(Clamp(WorldWidth * room.y / room.x, MinWorldHeight, MaxWorldHeight))};
    const float scale = std::min(room.x / world.x, room.y / world.y);
    const Pixels size = glm::clamp(Pixels(glm::round(world * scale)), Pixels(1), surface);
    return {.origin = (surface - size) / 2, .size = size, .worldSize = world};
}

Viewport::Box Viewport::Scissor(const Rect& clip) const {
    const Rect shown = clip.Intersection({Vec2(0.f), worldSize});
    if (shown.IsEmpty())
        return {origin, origin};
    // World y points up and pixel y down, so the top left pixel comes from `max.y`.
    return {Pixels(glm::round(ToPixels({shown.min.x, shown.max.y}))),
            Pixels(glm::round(ToPixels({shown.max.x, shown.min.y})))};
}

} // namespace Engine
