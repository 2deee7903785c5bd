/*
 * Scales a node down on press and back on release, with one tween that each press or release
 * replaces. Both target scales come from the scale read at creation, so interrupted animations
 * never add up to a lasting change of size.
 */
#include "ui/widgets/effects/BttnClickAnimation.h"

#include "engine/widgets/controls/Button.h"

namespace Kestrun {
namespace {

constexpr float PressSeconds = 0.1f;
constexpr float ReturnSeconds = 0.2f;

} // namespace

void BttnClickAnimation::OnCreate() {
    if (!animObject)
        animObject = GetNode();
    originalScale = animObject->Scale();
}

void BttnClickAnimation::OnEnable() {
    animObject->SetScale(originalScale);
}

void BttnClickAnimation::OnDisable() {
    tween.Complete();
    tween.Kill();
}

void BttnClickAnimation::OnPointerDown(const PointerEvent&) {
    if (!IsInteractable())
        return;
    tween.Kill();
    // With `animScale` at 0.9, a node of scale 1.2 shrinks to 1.08. Without auto-kill the finished
    // tween stays valid while the press is held, which is how `OnPointerExit` tells a press from
    // mere hovering.
    tween = Tween::Scale(animObject, originalScale * animScale, PressSeconds)
                .SetEase(Ease::Linear)
                .SetUnscaled()
                .SetAutoKill(false);
}

void BttnClickAnimation::OnPointerExit(const PointerEvent&) {
    if (tween)
        Release();
}

void BttnClickAnimation::Release() {
    if (!IsInteractable())
        return;
    tween.Kill();
    tween = Tween::Scale(animObject, originalScale, ReturnSeconds).SetEase(Ease::OutBack).SetUnscaled();
}

bool BttnClickAnimation::IsInteractable() const {
    const auto* button = GetNode().Get<Button>();
    return button && button->Interactable();
}

} // namespace Kestrun
