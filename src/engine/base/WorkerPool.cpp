#include "engine/base/WorkerPool.h"

#include <algorithm>

#if defined(__linux__)
#include <sched.h>
#endif

namespace Engine {
namespace {

// On a device with few cores a worker shares its core with the frames. Woken by a frame that hands it work, it would
// take the core from that frame at once, and sweep the frame's memory out of the cache with what it makes; so it
// waits for the frame to sleep or to use up its turn, and keeps its share of a busy core.
void WorkBelowTheFrames() {
#if defined(__linux__)
    const sched_param none{};
    sched_setscheduler(0, SCHED_BATCH, &none);
#endif
}

} // namespace

WorkerPool::WorkerPool() : WorkerPool(std::clamp(std::thread::hardware_concurrency() / 2, 1U, 4U)) {}

WorkerPool::WorkerPool(unsigned threadCount) {
    for (unsigned index = 0; index < threadCount; ++index)
        threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
}

// A frame that shows many new pictures hands over dozens of jobs at once. Waking a thread costs the caller a call into
// the system, and waking it while still holding the lock sets it waiting on the caller at once, so a thread is woken
// only for a job that no thread already awake will take, and after the lock is let go.
void WorkerPool::Post(std::function<void()> job) {
    bool wake = false;
    {
        const std::scoped_lock locked(lock);
        jobs.push_back(std::move(job));
        wake = jobs.size() <= waiting;
    }
    if (wake)
        posted.notify_one();
}

void WorkerPool::Work(const std::stop_token& stop) {
    WorkBelowTheFrames();
    std::unique_lock locked(lock);
    while (true) {
        // Counted as waiting until it has the lock again, so that a job posted meanwhile is left to it.
        ++waiting;
        const bool posting = posted.wait(locked, stop, [this] { return !jobs.empty(); });
        --waiting;
        if (!posting || stop.stop_requested())
            return;
        const auto job = std::move(jobs.front());
        jobs.pop_front();
        locked.unlock();
        job();
        locked.lock();
    }
}

} // namespace Engine
