/*
 * Holds an on/off state that clicks change, and keeps a group down to one by having the toggle
 * that goes on switch its siblings off.
 */
#include "engine/widgets/controls/Toggle.h"

#include "engine/scene/Node.h"

#include <utility>

namespace Engine {

void Toggle::SetOn(bool value, Notify notify) {
    if (std::exchange(on, value) == value)
        return;
    // `on` is already set here, and the others are set to false, so they do not come back into
    // this branch. Their events are raised before this one's.
    if (on)
        SwitchOthersOff();
    ShowValue();
    if (notify == Notify::Yes)
        OnValueChanged.Raise(value);
}

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
    // In a group a click always asks for on, which changes nothing if it is on already.
    if (IsUsable())
        SetOn(!on || GetNode().GetInParents<ToggleGroup>());
}

void Toggle::ShowValue() const {
    if (checkmark)
        checkmark->SetActive(on);
}

void Toggle::SwitchOthersOff() {
    const auto* group = GetNode().GetInParents<ToggleGroup>();
    if (!group)
        return;
    // Inactive ones are included, or one could reappear still on beside this one.
    for (Toggle* other : group->GetNode().GetAllInChildren<Toggle>(IncludeInactive::Yes)) {
        if (other != this)
            other->SetOn(false);
    }
}

} // namespace Engine
