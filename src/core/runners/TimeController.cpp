#include "core/runners/TimeController.h"

namespace Havlo {

Routine TimeController::UniversalTimer(DateTime targetTime, std::function<void()> entry,
                                       std::function<void(TimeSpan)> during, std::function<void()> exit, float delay) {
    constexpr double AsGoodAsOverSeconds = 0.5;

    co_await NextFrame();
    if (entry)
        entry();

    // What is tested is the time left before the last wait, so `exit` comes up to one delay late.
    TimeSpan remaining = TimeDifference(GetCurrentTime(), targetTime);
    while (remaining.TotalSeconds() > AsGoodAsOverSeconds) {
        remaining = TimeDifference(GetCurrentTime(), targetTime);
        if (during)
            during(remaining);
        co_await WaitForUnscaledSeconds(delay);
    }
    if (exit)
        exit();
}

} // namespace Havlo
