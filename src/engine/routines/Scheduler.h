#pragma once

#include "engine/routines/Routine.h"

#include <memory>
#include <vector>

namespace Engine {

/// Resumes the application's routines once a frame, in the order in which they began to wait.
/// Game code starts its routines through a component instead, which stops them when it goes.
class Scheduler {
public:
    static Scheduler& Current();

    /// Runs the routine up to its first wait. Its handle joins `owner` before that, so that even this first step can
    /// be stopped.
    RoutineHandle Start(Routine routine, std::vector<RoutineHandle>& owner);

    void ResumeDueRoutines();
    void StopAll();

private:
    std::vector<std::shared_ptr<RoutineTask>> waiting;
    /// Those that `ResumeDueRoutines` is going through; a member only to keep its memory.
    std::vector<std::shared_ptr<RoutineTask>> visiting;
};

} // namespace Engine
