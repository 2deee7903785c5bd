/*
 * Connects `co_await` with the `RoutineTask` in the waiting coroutine's promise: an awaited
 * routine goes onto the task's stack, and other waits become a condition that the task tests.
 */
#include "engine/routines/Routine.h"

#include "engine/routines/RoutineTask.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

/// Keeps rounding from adding a frame to a wait that is a whole number of frames long.
constexpr double TimeTolerance = 1e-6;

} // namespace

// Resumes nothing itself: once the caller is suspended, the loop in `RoutineTask::RunToNextWait`
// goes on with the callee.
void Routine::await_suspend(Coroutine caller) const {
    caller.promise().task->Call(coroutine);
}

void Routine::await_resume() const {
    if (coroutine && coroutine.promise().error)
        std::rethrow_exception(coroutine.promise().error);
}

void WaitUntil::await_suspend(Routine::Coroutine waiter) {
    waiter.promise().task->Wait(std::move(condition));
}

WaitUntil NextFrame() {
    // True at once is enough, as the task tests no condition in the frame that set it.
    return WaitUntil([] { return true; });
}

WaitUntil WaitWhile(std::function<bool()> condition) {
    return WaitUntil([condition = std::move(condition)] { return !condition(); });
}

WaitUntil WaitForSeconds(float seconds) {
    // The time runs from this call, not from the `co_await`.
    return WaitUntil([end = Time::Now() + seconds - TimeTolerance] { return Time::Now() >= end; });
}

WaitUntil WaitForUnscaledSeconds(float seconds) {
    return WaitUntil([end = Time::UnscaledNow() + seconds - TimeTolerance] { return Time::UnscaledNow() >= end; });
}

bool RoutineHandle::IsRunning() const {
    const auto running = task.lock();
    return running && !running->HasEnded();
}

void RoutineHandle::Stop() const {
    if (const auto running = task.lock())
        running->Stop();
}

WaitUntil RoutineHandle::operator co_await() const {
    return WaitUntil([handle = *this] { return !handle.IsRunning(); });
}

} // namespace Engine
