#pragma once

#include "engine/routines/Routine.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Engine {

/// One started routine, with the stack of routines that it is awaiting.
class RoutineTask {
public:
    explicit RoutineTask(Routine routine);

    /// Runs up to the next wait, if the last one is over. Returns whether it ran.
    bool Resume();
    void Stop();
    bool HasEnded() const { return ended; }

    /// What the two kinds of `co_await` ask for.
    void Call(Routine::Coroutine callee);
    void Wait(std::function<bool()> condition);

private:
    bool IsWaitOver() const;
    void RunToNextWait();

    Routine root;
    /// The routines that it awaits, innermost last; the root, below them, is not in it.
    std::vector<Routine::Coroutine> stack;
    std::function<bool()> waitCondition;
    std::int64_t waitFrame = 0;
    bool executing = false;
    bool ended = false;
};

} // namespace Engine
