#pragma once

#include "engine/base/Math.h"

namespace Engine {

/// Places a node in its parent's rectangle, y up.
struct Anchor {
    /// Two points of the parent, from (0, 0) at its bottom left to (1, 1). Where they differ, the node stretches.
    Vec2 min{0.5f};
    Vec2 max{0.5f};
    /// The point of the node that is placed, and about which it turns and scales.
    Vec2 pivot{0.5f};
    /// From the anchor to the pivot.
    Vec2 position{0.f};
    /// Added to the distance between `min` and `max`.
    Vec2 sizeDelta{0.f};

    /// A fixed size, with the same relative point of node and parent on each other.
    static Anchor Point(Vec2 point, float width, float height) { return {point, point, point, {}, {width, height}}; }
    static Anchor Centre(float width, float height) { return Point({0.5f, 0.5f}, width, height); }
    static Anchor Top(float width, float height) { return Point({0.5f, 1.f}, width, height); }
    static Anchor Bottom(float width, float height) { return Point({0.5f, 0.f}, width, height); }
    static Anchor Left(float width, float height) { return Point({0.f, 0.5f}, width, height); }
    static Anchor Right(float width, float height) { return Point({1.f, 0.5f}, width, height); }
    static Anchor TopLeft(float width, float height) { return Point({0.f, 1.f}, width, height); }
    static Anchor TopRight(float width, float height) { return Point({1.f, 1.f}, width, height); }
    static Anchor BottomLeft(float width, float height) { return Point({0.f, 0.f}, width, height); }
    static Anchor BottomRight(float width, float height) { return Point({1.f, 0.f}, width, height); }

    /// As wide as the parent.
    static Anchor TopBand(float height) { return {{0.f, 1.f}, {1.f, 1.f}, {0.5f, 1.f}, {}, {0.f, height}}; }
    static Anchor MiddleBand(float height) { return {{0.f, 0.5f}, {1.f, 0.5f}, {0.5f, 0.5f}, {}, {0.f, height}}; }
    static Anchor BottomBand(float height) { return {{0.f, 0.f}, {1.f, 0.f}, {0.5f, 0.f}, {}, {0.f, height}}; }

    /// As high as the parent.
    static Anchor LeftBand(float width) { return {{0.f, 0.f}, {0.f, 1.f}, {0.f, 0.5f}, {}, {width, 0.f}}; }
    static Anchor RightBand(float width) { return {{1.f, 0.f}, {1.f, 1.f}, {1.f, 0.5f}, {}, {width, 0.f}}; }

    /// A share of the parent.
    static Anchor Between(Vec2 min, Vec2 max) { return {min, max}; }
    /// The whole parent, less a margin on every side.
    static Anchor Stretch(float margin = 0.f) { return Between(Vec2(0.f), Vec2(1.f)).Inset(margin, margin); }

    /// Moved right and up.
    Anchor At(float x, float y) const { return {min, max, pivot, position + Vec2(x, y), sizeDelta}; }

    /// With each edge moved inward.
    Anchor Inset(float left, float top, float right, float bottom) const {
        const Vec2 loss(left + right, top + bottom);
        return {min, max, pivot, position + Vec2(left, bottom) - loss * pivot, sizeDelta - loss};
    }
    Anchor Inset(float horizontal, float vertical) const { return Inset(horizontal, vertical, horizontal, vertical); }

    /// The same rectangle with another pivot.
    Anchor Pivot(float x, float y) const {
        return {min, max, {x, y}, position + (Vec2(x, y) - pivot) * sizeDelta, sizeDelta};
    }
};

} // namespace Engine
