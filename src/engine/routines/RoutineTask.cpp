/*
 * Runs one routine and those it awaits as a stack of coroutines. `Resume` tests the wait, then
 * resumes the innermost one until a new wait is set, the root finishes or the task is stopped.
 */
#include "engine/routines/RoutineTask.h"

#include "engine/base/Log.h"
#include "engine/time/Time.h"

namespace Engine {

RoutineTask::RoutineTask(Routine routine) : root(std::move(routine)) {
    if (root.coroutine)
        root.coroutine.promise().task = this;
}

bool RoutineTask::Resume() {
    if (ended)
        return false;

    bool ran = false;
    executing = true;
    try {
        // Inside the `try`, so that a condition that throws ends the routine too.
        ran = IsWaitOver();
        if (ran)
            RunToNextWait();
    } catch (const std::exception& error) {
        Log::Error("A routine failed: {}", error.what());
        ended = true;
    }
    executing = false;

    if (ended)
        Stop();
    return ran;
}

void RoutineTask::Stop() {
    ended = true;
    // Frames that are executing cannot be freed yet; `Resume` comes back for them.
    if (executing)
        return;
    // The stack only borrows its handles; destroying the root's frame also destroys the awaited
    // routines held in it, so the stack is emptied first.
    waitCondition = nullptr;
    stack.clear();
    root = {};
}

void RoutineTask::Call(Routine::Coroutine callee) {
    callee.promise().task = this;
    stack.push_back(callee);
}

void RoutineTask::Wait(std::function<bool()> condition) {
    waitCondition = std::move(condition);
    waitFrame = Time::FrameCount();
}

bool RoutineTask::IsWaitOver() const {
    return !waitCondition || (Time::FrameCount() > waitFrame && waitCondition());
}

void RoutineTask::RunToNextWait() {
    waitCondition = nullptr;
    while (!ended && !waitCondition && root.coroutine && !root.coroutine.done()) {
        const Routine::Coroutine innermost = stack.empty() ? root.coroutine : stack.back();
        innermost.resume();
        // If it has just called another, it is not done and the new one stays on top.
        if (innermost.done() && !stack.empty())
            stack.pop_back();
    }
    if (!root.coroutine || root.coroutine.done()) {
        ended = true;
        // Rethrows what the root failed with, for `Resume` to log.
        root.await_resume();
    }
}

} // namespace Engine
