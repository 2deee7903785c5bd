/*
 * Advances a phase from 0 to 1 over the frames and maps it, eased, to a sideways offset from the
 * position that the node had at creation.
 */
#include "ui/widgets/effects/SimpleShine.h"

#include "engine/tween/Ease.h"

#include <cmath>

namespace Kestrun {
namespace {

constexpr float ChanceOfBackwardSweep = 0.02f;

} // namespace

void SimpleShine::Restart() {
    SetActive(true);
    phase = 0.f;
}

void SimpleShine::OnCreate() {
    startPosition = GetNode().AnchoredPosition();
    // At 1, a single shine passes the limit as soon as time advances, and so hides until
    // `Restart`. The others begin at random points of their sweep.
    phase = single ? 1.f : Random::Value();
}

void SimpleShine::OnLateUpdate() {
    phase += speed * Time::DeltaTime();
    if (phase > 1.f) {
        // Keeps the excess for the next sweep: 1.03 becomes 0.03.
        phase -= std::floor(phase);
        backwards = Random::Value() < ChanceOfBackwardSweep;
        if (single)
            SetActive(false);
    }
    const float across = Lerp(-magnitude, magnitude, Evaluate(Ease::InOutSine, phase));
    GetNode().SetAnchoredPosition(startPosition + Vec2(backwards ? -across : across, 0.f));
}

} // namespace Kestrun
