#include "engine/base/WorkerPool.h"

#include <algorithm>

namespace Engine {

WorkerPool::WorkerPool() : WorkerPool(std::clamp(std::thread::hardware_concurrency() / 2, 1U, 4U)) {}

WorkerPool::WorkerPool(unsigned threadCount) {
    for (unsigned index = 0; index < threadCount; ++index)
        threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
}

void WorkerPool::Post(std::function<void()> job) {
    const std::scoped_lock locked(lock);
    jobs.push_back(std::move(job));
    posted.notify_one();
}

void WorkerPool::Work(const std::stop_token& stop) {
    std::unique_lock locked(lock);
    while (posted.wait(locked, stop, [this] { return !jobs.empty(); }) && !stop.stop_requested()) {
        const auto job = std::move(jobs.front());
        jobs.pop_front();
        locked.unlock();
        job();
        locked.lock();
    }
}

} // namespace Engine
