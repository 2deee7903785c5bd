/*
 * Chains one tint tween per colour into an endless sequence, so three colours at 0.3 seconds each
 * make a round of 0.9. An empty list starts nothing.
 */
#include "ui/widgets/effects/RainbowAnimation.h"

#include "engine/tween/Tween.h"
#include "engine/widgets/graphics/Image.h"

namespace Kestrun {

void RainbowAnimation::OnStart() {
    if (colors.empty())
        return;
    const Sequence round(this);
    for (const Color& color : colors)
        round.Append(Tween::Tint(GetNode().Get<Image>(), color, timePerColor).SetEase(Ease::InOutSine));
    round.SetLoops(Tween::Forever);
}

} // namespace Kestrun
