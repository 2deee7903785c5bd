/*
 * Works out a scale from the parent's size and the reference size, and gives it to the node along
 * with a size that makes up for it. Setters, enabling and resizing all end in Apply.
 */
#include "engine/widgets/graphics/CanvasScaler.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace Engine {

void CanvasScaler::SetReferenceSize(Vec2 value) {
    referenceSize = value;
    Apply();
}

void CanvasScaler::SetMatchMode(ScreenMatchMode value) {
    matchMode = value;
    Apply();
}

void CanvasScaler::SetMatchWidthOrHeight(float value) {
    match = Clamp01(value);
    Apply();
}

float CanvasScaler::ScaleFactor() const {
    // Measured on the parent, because the node's own size is a result of this factor.
    const Vec2 ratio = GetNode().Parent()->Size() / referenceSize;
    if (matchMode == ScreenMatchMode::Expand)
        return std::min(ratio.x, ratio.y);
    if (matchMode == ScreenMatchMode::Shrink)
        return std::max(ratio.x, ratio.y);
    // Blended as exponents, so that twice the width and half the height cancel out.
    return std::pow(ratio.x, 1.f - match) * std::pow(ratio.y, match);
}

void CanvasScaler::Apply() {
    const float factor = ScaleFactor();
    // Written as a negation so that NaN, as from 0 / 0, is turned away too.
    if (!IsEnabled() || !(factor > 0.f))
        return;
    const Vec2 room = GetNode().Parent()->Size();
    Anchor anchor = Anchor::Stretch();
    // The delta is added to the stretched size: for a room of 1000 and a factor of 2 it is -500,
    // and the remaining 500 scaled by 2 cover the 1000 again.
    anchor.sizeDelta = room / factor - room;
    GetNode().SetScale(factor);
    GetNode().SetAnchor(anchor);
}

} // namespace Engine
