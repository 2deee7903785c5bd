#pragma once

#include "core/singletons/Singleton.h"

#include <functional>

namespace Havlo {

/// Counts down against the device's clock.
class TimeController : public Singleton<TimeController> {
public:
    /// Calls `entry`, then `during` with the time left every `delay` seconds of real time, then `exit`. Each may be
    /// none. The caller runs it on a component of its own.
    static Routine UniversalTimer(DateTime targetTime, std::function<void()> entry,
                                  std::function<void(TimeSpan)> during, std::function<void()> exit, float delay);

    static TimeSpan TimeDifference(DateTime from, DateTime to) { return to - from; }
    static DateTime GetCurrentTime() { return Time::UtcNow(); }
};

} // namespace Havlo
