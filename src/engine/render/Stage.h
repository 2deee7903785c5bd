#pragma once

#include "engine/render/Visual.h"

#include <span>
#include <vector>

namespace Engine {

class DrawList;
class Graphic;

/// A graphic that is enabled on an active node, and not wholly clipped away or off the screen.
struct StagedGraphic {
    Graphic* graphic = nullptr;
    Appearance appearance;

    /// The part of its rectangle that shows, in world space.
    Rect VisibleRect() const;
    bool IsHitAt(Vec2 worldPoint) const;
};

/// The scene graph as the player sees it. Drawing and touches go by the same survey, so what is in front is hit first.
/// None of this needs a `Display`.
namespace Stage {

/// Back to front, as things are now. Good until the next call into `Stage` or the next change to the scene graph.
std::span<const StagedGraphic> Survey();

/// Every hit target under a point, front first.
std::vector<Graphic*> HitsAt(Vec2 worldPoint);

/// The triangles of the frame, with pictures and letters rasterised for so many pixels to a world unit. What lies
/// behind a graphic that hides the whole screen is left out, as it could not show. Good until the next call.
const DrawList& Draw(float pixelsPerUnit);

} // namespace Stage
} // namespace Engine
