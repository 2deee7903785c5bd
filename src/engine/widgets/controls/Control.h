#pragma once

#include "engine/events/Event.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace Engine {

enum class ControlState { Normal, Pressed, Disabled };

/// Whether setting a control's value from code raises its event.
enum class Notify : bool { No, Yes };

/// What buttons, toggles, sliders and fields share. A control draws nothing, and is touched through a graphic at or
/// below its node that takes hits. A locked one still swallows the touch.
class Control : public Component, public IPressHandler, public IHoverHandler {
public:
    /// The control's own flag.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    /// Whether it reacts: it is enabled and interactable, and no canvas group above it locks it.
    bool IsUsable() const;

    /// How to draw it. A group's lock does not make it look `Disabled`, so fading windows do not flicker.
    ControlState State() const { return state; }
    /// Also raised while the node is inactive.
    Event<ControlState> OnStateChanged;

protected:
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

private:
    void RefreshState();

    ControlState state = ControlState::Normal;
    bool interactable = true;
    bool held = false;
    bool hovered = false;
};

} // namespace Engine
