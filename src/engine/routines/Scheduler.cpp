/*
 * Keeps the waiting routines in order and resumes them in passes; those that end are dropped.
 */
#include "engine/routines/Scheduler.h"

#include "engine/app/AppWide.h"
#include "engine/routines/RoutineTask.h"

#include <iterator>

namespace Engine {

Scheduler& Scheduler::Current() {
    static AppWide<Scheduler> scheduler;
    return *scheduler;
}

RoutineHandle Scheduler::Start(Routine routine, std::vector<RoutineHandle>& owner) {
    const auto task = std::make_shared<RoutineTask>(std::move(routine));
    // Keeps the owner's list from growing with each routine that it has ever started.
    std::erase_if(owner, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    owner.emplace_back(task);

    task->Resume();
    if (!task->HasEnded())
        waiting.push_back(task);
    return RoutineHandle(task);
}

void Scheduler::ResumeDueRoutines() {
    // Routines started during the pass join `waiting`, which must not be the list being walked.
    visiting.swap(waiting);
    for (auto& task : visiting) {
        if (task->Resume() && !task->HasEnded())
            waiting.push_back(std::move(task));
    }

    // Those whose wait goes on keep their place ahead of all that began to wait in this pass.
    std::erase_if(visiting, [](const auto& task) { return !task || task->HasEnded(); });
    // If A, B and C wait, A runs on to a new wait, and C ends, the order becomes B, A.
    std::ranges::move(waiting, std::back_inserter(visiting));
    waiting.clear();
    visiting.swap(waiting);
}

void Scheduler::StopAll() {
    for (const auto& task : std::exchange(waiting, {}))
        task->Stop();
}

} // namespace Engine
