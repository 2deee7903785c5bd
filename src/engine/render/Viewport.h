#pragma once

#include "engine/base/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Screen.h"

namespace Engine {

/// Where the world lies on a surface of pixels: as large as it fits, between phone proportions, in the middle.
struct Viewport {
    static constexpr float WorldWidth = Screen::Width;
    static constexpr float MinWorldHeight = Screen::ReferenceHeight;
    static constexpr float MaxWorldHeight = 2400.f;

    /// The top left corner and the size of the part of the surface that shows the world.
    Pixels origin{0};
    Pixels size{1};
    Vec2 worldSize{WorldWidth, MinWorldHeight};

    static Viewport Fit(Pixels surface);

    float PixelsPerUnit() const { return static_cast<float>(size.x) / worldSize.x; }
    Vec2 ToPixels(Vec2 world) const {
        return Vec2(origin) + Vec2(world.x, worldSize.y - world.y) * (Vec2(size) / worldSize);
    }
    Vec2 ToWorld(Vec2 pixel) const {
        const Vec2 fromTop = (pixel - Vec2(origin)) * (worldSize / Vec2(size));
        return {fromTop.x, worldSize.y - fromTop.y};
    }

    /// A block of pixels: `max` is the first one outside it.
    struct Box {
        Pixels min;
        Pixels max;
    };
    /// The pixels that a clip rectangle lets through.
    Box Scissor(const Rect& clip) const;

    bool operator==(const Viewport&) const = default;
};

} // namespace Engine
