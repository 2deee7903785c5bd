/*
 * Replaces the layer and clip found so far; the distance is negated so that 200 sorts before 100.
 */
#include "engine/widgets/graphics/Canvas.h"

#include "engine/scene/Screen.h"

namespace Engine {

void Canvas::Affect(Appearance& appearance) const {
    const bool overlay = mode == RenderMode::Overlay;
    appearance.layer = {sortingOrder, overlay, overlay ? 0.f : -planeDistance};
    appearance.clip = {Vec2(0.f), Screen::Size()};
}

} // namespace Engine
