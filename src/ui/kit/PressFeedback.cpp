/*
 * Turns a control's state changes into a visible reaction. Both components subscribe to
 * `OnStateChanged` in their constructor and redraw in `Show`. They hold the subscription in
 * `lifetimeSubscriptions`, since the callback captures `this` and must not outlive the component.
 */
#include "ui/kit/PressFeedback.h"

#include "engine/widgets/controls/Control.h"
#include "engine/widgets/graphics/CanvasGroup.h"
#include "engine/widgets/graphics/Image.h"

namespace Kestrun::Kit {

namespace {

constexpr Vec2 Sinking{0.f, -9.f};
constexpr float DisabledAlpha = 0.8f;
constexpr float DippedScale = 0.95f;

} // namespace

// The content's position is read once, here, so it must already be in its final place: later
// presses and releases put it back to this point.
PlateFeedback::PlateFeedback(Control& control, Image& plate, CanvasGroup& content, Plates plates)
    : plate(plate), content(content), plates(std::move(plates)), contentAtRest(content.GetNode().AnchoredPosition()) {
    lifetimeSubscriptions += control.OnStateChanged.Subscribe([this](ControlState state) { Show(state); });
}

void PlateFeedback::Show(ControlState state) const {
    const bool pressed = state == ControlState::Pressed;
    const bool disabled = state == ControlState::Disabled;
    // Each call sets sprite, alpha and position anew, so any state may follow any other without
    // leaving traces of the last.
    plate->SetSprite(disabled ? Sprite("ui/button_gray") : pressed ? plates.sunk : plates.raised);
    content->SetAlpha(disabled ? DisabledAlpha : 1.f);
    content->GetNode().SetAnchoredPosition(pressed ? contentAtRest + Sinking : contentAtRest);
}

DipFeedback::DipFeedback(Control& control) {
    lifetimeSubscriptions += control.OnStateChanged.Subscribe([this](ControlState state) { Show(state); });
}

void DipFeedback::Show(ControlState state) {
    // Acts only when the pressed state really changes. A second `Pressed` would otherwise take the
    // shrunken scale as the one at rest, and the node would end at 0.95 * 0.95 = 0.9025.
    if (dipped == (state == ControlState::Pressed))
        return;
    dipped = !dipped;
    if (dipped)
        scaleAtRest = GetNode().Scale();
    GetNode().SetScale(dipped ? scaleAtRest * DippedScale : scaleAtRest);
}

} // namespace Kestrun::Kit
