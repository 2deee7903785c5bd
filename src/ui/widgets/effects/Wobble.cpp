/*
 * Turns a tween's progress into a sine rotation whose reach falls evenly to zero, so the node ends
 * upright whatever phase it began at.
 */
#include "ui/widgets/effects/Wobble.h"

#include <cmath>
#include <numbers>

namespace Kestrun {

Tween Wobble(Node& node, float degrees, float seconds) {
    constexpr float SwingsPerSecond = 10.f;
    // Counts half periods of the sine, as each adds pi to its argument: 0.5 seconds gives 5
    // swings, or two and a half full cycles.
    const float swings = SwingsPerSecond * seconds;
    // So that several nodes do not rock in step.
    const float phase = Random::Range(0.f, 2.f);
    const auto rock = [&node, degrees, swings, phase](float progress) {
        node.SetRotation(degrees * (1.f - progress) *
                         std::sin((phase + progress * swings) * std::numbers::pi_v<float>));
    };
    return Tween::Value(node, 0.f, 1.f, seconds, rock).SetEase(Ease::Linear);
}

} // namespace Kestrun
