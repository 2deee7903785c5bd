/*
 * Turns a click on a usable button into feedback, then the click event.
 */
#include "engine/widgets/controls/Button.h"

namespace Engine {

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    if (!IsUsable())
        return;
    OnFeedback.Raise();
    clickEvent->Raise();
}

} // namespace Engine
