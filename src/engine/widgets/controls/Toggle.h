#pragma once

#include "engine/widgets/controls/Control.h"

namespace Engine {

/// Lets at most one of the toggles below its node be on. A click does not switch that one off.
class ToggleGroup final : public Component {};

/// A control that a click switches on and off.
class Toggle : public Control, public IClickHandler {
public:
    bool IsOn() const { return on; }
    void SetOn(bool value, Notify notify = Notify::Yes);

    /// Raised only by a change.
    Event<bool> OnValueChanged;

    /// Shown while it is on. Optional.
    Ref<Node> checkmark;

protected:
    void OnEnable() override { ShowValue(); }
    void OnPointerClick(const PointerEvent& event) override;

private:
    void ShowValue() const;
    void SwitchOthersOff();

    bool on = false;
};

} // namespace Engine
