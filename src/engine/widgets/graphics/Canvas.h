#pragma once

#include "engine/render/Visual.h"

namespace Engine {

enum class RenderMode {
    /// Over the screen.
    Overlay,
    /// Through the camera, at its plane distance.
    Camera
};

/// Puts its node, and all below it, on a layer of their own. Layers are drawn by rising sorting order; among equal
/// orders camera layers come first, the farthest first, and then overlays; what is still equal goes by node order.
///
/// A canvas inside another one leaves the outer one's layer and masks, but not its groups; disabled, it falls back
/// into them. What is under no canvas is on an overlay of order 0.
class Canvas final : public Visual {
public:
    explicit Canvas(int sortingOrder = 0, RenderMode mode = RenderMode::Overlay)
        : sortingOrder(sortingOrder), mode(mode) {}

    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { sortingOrder = value; }
    RenderMode GetRenderMode() const { return mode; }
    void SetRenderMode(RenderMode value) { mode = value; }
    float PlaneDistance() const { return planeDistance; }
    void SetPlaneDistance(float value) { planeDistance = value; }

    void Affect(Appearance& appearance) const override;

private:
    int sortingOrder;
    RenderMode mode;
    float planeDistance = 100.f;
};

} // namespace Engine
