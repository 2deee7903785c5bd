/*
 * Polls a condition from a routine: each round looks for cancellation, sleeps, checks the deadline
 * and only then asks the predicate.
 */
#include "utility/scene/Waits.h"

namespace Utility::Extensions {

Routine AsyncWaitExtensions::WaitUntilWithTimeout(std::function<bool()> predicate, TimeSpan timeout,
                                                  int delayMilliseconds, std::stop_token cancellationToken) {
    const double deadline = Time::Now() + timeout.TotalSeconds();
    do {
        if (cancellationToken.stop_requested())
            throw CancelledError();
        // A stop requested during this delay is noticed in the next round, and not at all if the
        // predicate holds first.
        co_await WaitForSeconds(static_cast<float>(delayMilliseconds) / 1000.f);
        // A condition that comes true during the delay that crosses the deadline still times out.
        if (Time::Now() >= deadline)
            throw TimeoutError();
    } while (!predicate());
}

} // namespace Utility::Extensions
