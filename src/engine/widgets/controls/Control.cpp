/*
 * Pointer callbacks and the interactable flag feed three booleans, from which one drawing state is
 * derived, and listeners hear of it only when it differs from the last.
 */
#include "engine/widgets/controls/Control.h"

#include "engine/widgets/graphics/CanvasGroup.h"

#include <utility>

namespace Engine {

void Control::SetInteractable(bool value) {
    interactable = value;
    RefreshState();
}

bool Control::IsUsable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetNode());
}

void Control::OnDisable() {
    held = hovered = false;
    RefreshState();
}

void Control::OnPointerDown(const PointerEvent& /*event*/) {
    // A press that begins while the control is locked never counts as held, so unlocking it under
    // the finger does not show `Pressed`.
    held = IsUsable();
    RefreshState();
}

void Control::OnPointerUp(const PointerEvent& /*event*/) {
    held = false;
    RefreshState();
}

void Control::OnPointerEnter(const PointerEvent& /*event*/) {
    hovered = true;
    RefreshState();
}

void Control::OnPointerExit(const PointerEvent& /*event*/) {
    hovered = false;
    RefreshState();
}

void Control::RefreshState() {
    // Sliding off a held control shows `Normal`, and sliding back shows `Pressed` again.
    const ControlState touched = held && hovered ? ControlState::Pressed : ControlState::Normal;
    const ControlState current = interactable ? touched : ControlState::Disabled;
    if (std::exchange(state, current) != current)
        OnStateChanged.Raise(current);
}

} // namespace Engine
