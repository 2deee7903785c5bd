#pragma once

#include "engine/tween/Tween.h"
#include "utility/Prelude.h"

namespace Kestrun {

/// Swings a graphic between its own colour and another.
class ColorPulse final : public Component {
public:
    ColorPulse(Graphic& graphic, const Color& pulseColor);

    Color pulseColor;
    /// There and back.
    float pulseDuration = 1.f;
    Ease ease = Ease::InOutSine;

    void StartPulse();
    void StopPulse();

private:
    Ref<Graphic> graphic;
    Color originalColor;
    Tween pulseTween;
};

} // namespace Kestrun
