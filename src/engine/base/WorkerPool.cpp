#include "engine/base/WorkerPool.h"

#include <algorithm>

namespace Engine {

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
