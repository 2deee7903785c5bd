/*
 * Runs one endless colour tween at a time and restores the colour that the graphic had at
 * construction.
 */
#include "battle_view/status/ColorPulse.h"

#include "engine/render/Graphic.h"

namespace Kestrun {

ColorPulse::ColorPulse(Graphic& graphic, const Color& pulseColor)
    : pulseColor(pulseColor), graphic(graphic), originalColor(graphic.GetColor()) {}

void ColorPulse::StartPulse() {
    if (pulseTween)
        return;
    // Each leg takes half the duration, so there and back takes all of it.
    pulseTween =
        Tween::Tint(graphic, pulseColor, pulseDuration / 2).SetEase(ease).SetLoops(Tween::Forever, LoopType::Yoyo);
}

void ColorPulse::StopPulse() {
    if (!pulseTween)
        return;
    pulseTween.Kill();
    // The tween may stop between the two colours.
    graphic->SetColor(originalColor);
}

} // namespace Kestrun
