#pragma once

#include "engine/render/Bitmap.h"

namespace Engine {

class DrawList;
struct Viewport;

/// Draws a list on black by the rules of a graphics card: bilinear filtering, and each pixel on an edge going to
/// exactly one triangle. SDL's software renderer does neither, which shows as jagged text and seams in panels.
Bitmap Rasterise(const DrawList& list, const Viewport& viewport, Pixels size);

} // namespace Engine
