/*
 * Turns a press or a drag into a number and shows it through the anchors of two optional nodes.
 * Pointer events go through MoveTo to SetValue, which settles the value, redraws it and then
 * notifies; a new range takes the same way.
 */
#include "engine/widgets/controls/Slider.h"

#include "engine/scene/Node.h"

#include <cmath>
#include <utility>

namespace Engine {

void Slider::SetValue(float wanted, Notify notify) {
    const float allowed = Clamp(wholeNumbers ? std::nearbyint(wanted) : wanted, minValue, maxValue);
    const bool changed = std::exchange(value, allowed) != allowed;
    // Redrawn even for an equal value, since SetRange may have moved its place: 5 sits at 0.5 in a
    // range of 0 to 10, but at 0.25 in 0 to 20.
    ShowValue();
    if (changed && notify == Notify::Yes)
        OnValueChanged.Raise(allowed);
}

float Slider::NormalizedValue() const {
    return maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0.f;
}

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = max;
    SetValue(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    MoveTo(event.position);
}

void Slider::OnDrag(const PointerEvent& event) {
    MoveTo(event.position);
}

void Slider::ShowValue() const {
    if (fill) {
        Anchor anchor = fill->GetAnchor();
        anchor.min.x = 0.f;
        anchor.max.x = NormalizedValue();
        fill->SetAnchor(anchor);
    }
    if (handle) {
        Anchor anchor = handle->GetAnchor();
        anchor.min.x = anchor.max.x = NormalizedValue();
        handle->SetAnchor(anchor);
    }
}

void Slider::MoveTo(Vec2 point) {
    const Rect track = (handle ? *handle->Parent() : GetNode()).WorldRect();
    // A press a quarter of the way along a track from 0 to 8 asks for 2. A drag past either end is
    // held by the clamp in SetValue.
    if (IsUsable() && track.Width() > 0.f)
        SetValue(Lerp(minValue, maxValue, (point.x - track.min.x) / track.Width()));
}

} // namespace Engine
