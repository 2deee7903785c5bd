#pragma once

#include "utility/Prelude.h"

#include <functional>
#include <future>
#include <stdexcept>
#include <stop_token>

namespace Utility::Extensions {

namespace AsyncWaitExtensions {

struct TimeoutError : std::runtime_error {
    TimeoutError() : runtime_error("The WaitUntilWithTimeout operation timed out.") {}
};

struct CancelledError : std::runtime_error {
    CancelledError() : runtime_error("The operation was cancelled.") {}
};

/// Tests the condition after each delay, on game time, and never before the first. The time-out is tested ahead of it.
/// Throws `TimeoutError` or `CancelledError` into the routine that awaits it.
Routine WaitUntilWithTimeout(std::function<bool()> predicate, TimeSpan timeout, int delayMilliseconds,
                             std::stop_token cancellationToken = {});

} // namespace AsyncWaitExtensions

namespace TaskExtensions {

/// Lets a routine wait for work on another thread, however that ends.
template <class Result>
WaitUntil ToYieldInstruction(std::shared_future<Result> task) {
    return WaitWhile(
        [task = std::move(task)] { return task.wait_for(std::chrono::seconds(0)) == std::future_status::timeout; });
}

} // namespace TaskExtensions
} // namespace Utility::Extensions
