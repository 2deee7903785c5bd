#pragma once

#include "engine/widgets/controls/Control.h"

namespace Engine {

/// A control that picks a number by a press or a drag along its width, the least at the left.
class Slider : public Control, public IDragHandler {
public:
    float Value() const { return value; }
    /// Clamps it into the range, and rounds it if only whole numbers are allowed.
    void SetValue(float wanted, Notify notify = Notify::Yes);
    /// From 0 to 1; 0 when the range is empty.
    float NormalizedValue() const;

    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    /// These move the value into the new range, which counts as a change.
    void SetRange(float min, float max);
    void SetMaxValue(float max) { SetRange(minValue, max); }

    /// Raised by every change, from code too, and never for an equal value.
    Event<float> OnValueChanged;

    bool wholeNumbers = false;
    /// Optional. It is stretched from its parent's left edge to the value.
    Ref<Node> fill;
    /// Optional. It is anchored at the value along its parent, whose width is then the way that the finger goes.
    Ref<Node> handle;

protected:
    void OnEnable() override { ShowValue(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void ShowValue() const;
    void MoveTo(Vec2 point);

    float value = 0.f;
    float minValue = 0.f;
    float maxValue = 1.f;
};

} // namespace Engine
