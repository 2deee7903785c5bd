/*
 * Swings a node's scale between rest and a peak with one reusable tween, which `Refresh` builds
 * and activation restarts. The resting scale is read only at the first `Refresh`, so a rebuild in
 * mid-pulse does not take a swollen size for it.
 */
#include "ui/widgets/effects/PulsatingUIElement.h"

namespace Kestrun {

void PulsatingUIElement::OnCreate() {
    if (activateOnAwake)
        ActivateIn();
}

void PulsatingUIElement::Activate(Ease ease) {
    SetActive(true);
    if (!pulse)
        Refresh();
    pulse.SetEase(ease).Restart();
    isActive = true;
}

void PulsatingUIElement::Deactivate() {
    SetActive(false);
    pulse.Rewind();
    isActive = false;
}

void PulsatingUIElement::Refresh() {
    Node& node = GetNode();
    if (!startScale)
        startScale = node.Scale();
    node.SetScale(*startScale);

    const auto swell = [&node, rest = *startScale, peak = *startScale * maxScaleMultiplier](float progress) {
        node.SetScale(Lerp(rest, peak, progress));
    };
    pulse.Kill();
    pulse = Tween::Value(this, 0.f, 1.f, scaleTime, swell)
                .SetLoops(isContinous ? Tween::Forever : loops, LoopType::Yoyo)
                .SetEase(easeIn)
                .SetAutoKill(false);
    // `Activate` sets `isActive` only after its own call to `Refresh`, so a first build is paused
    // here and then restarted there. A rebuild during a pulse goes on playing.
    if (!isActive)
        pulse.Pause();
}

} // namespace Kestrun
