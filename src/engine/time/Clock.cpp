/*
 * Reads the operating system's clocks and moves a clock by hand. Elapsed seconds come from a
 * steady source that setting the date does not disturb, while `UtcNow` follows the date that is
 * set.
 */
#include "engine/time/Clock.h"

#include <chrono>
#include <ctime>

namespace Engine {

double ThreadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

double SystemClock::Seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

DateTime SystemClock::UtcNow() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::UnixEpoch() + TimeSpan::FromTicks(sinceEpoch.count());
}

// Both readings move together, by the same amount.
void SteppedClock::Advance(double elapsedSeconds) {
    seconds += elapsedSeconds;
    now = now.AddSeconds(elapsedSeconds);
}

} // namespace Engine
