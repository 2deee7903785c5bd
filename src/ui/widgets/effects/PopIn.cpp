/*
 * Runs a scale tween from 0.9 to 1 at each enable, and first kills the one before it, so that two
 * never set the scale together.
 */
#include "ui/widgets/effects/PopIn.h"

#include "engine/tween/Tween.h"

namespace Kestrun {
namespace {

constexpr float StartScale = 0.9f;
constexpr float Seconds = 0.2f;

} // namespace

void PopIn::OnEnable() {
    Tween::KillAll(this);
    Tween::Value(this, StartScale, 1.f, Seconds, [this](float scale) { GetNode().SetScale(scale); })
        .SetEase(Ease::OutBack)
        .SetUnscaled();
}

} // namespace Kestrun
