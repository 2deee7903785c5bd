/*
 * Runs each countdown as a routine that holds the timer through a `Ref` and reads the interval
 * afresh every round.
 */
#include "shop/ads/FrameTimer.h"

#include "core/runners/RoutineRunner.h"

namespace Havlo::Ads {

void FrameTimer::Start() {
    countdown = RoutineRunner::StartRoutine(Countdown(*this));
}

Routine FrameTimer::Countdown(Ref<FrameTimer> timer) {
    do {
        co_await timer->WaitForInterval();
        // The timer may be gone after the wait, and a listener may end it too, so the loop tests
        // it again.
        if (timer)
            timer->Elapsed.Raise();
    } while (timer && timer->autoReset);
}

WaitUntil FrameTimer::WaitForInterval() const {
    const auto seconds = static_cast<float>(interval.TotalSeconds());
    return useScaledTime ? WaitForSeconds(seconds) : WaitForUnscaledSeconds(seconds);
}

} // namespace Havlo::Ads
