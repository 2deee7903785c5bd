#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

/// Threads for work that is too slow for a frame and touches nothing of the application. Jobs start in the order they
/// were given. A thread woken for a job does not take its core from the frame that woke it. Destroying the pool waits
/// for those that have started and drops the rest.
class WorkerPool {
public:
    /// Half of the processor's cores, at least one and at most four.
    WorkerPool();
    /// One thread runs its jobs one at a time, for work whose jobs share what they use.
    explicit WorkerPool(unsigned threadCount);

    std::size_t ThreadCount() const { return threads.size(); }

    template <class Job>
    auto Run(Job job) {
        const auto task = std::make_shared<std::packaged_task<decltype(job())()>>(std::move(job));
        auto result = task->get_future();
        Post([task] { (*task)(); });
        return result;
    }

private:
    void Post(std::function<void()> job);
    void Work(const std::stop_token& stop);

    std::mutex lock;
    std::condition_variable_any posted;
    std::deque<std::function<void()>> jobs;
    /// Threads waiting for a job, those woken but not yet running included.
    std::size_t waiting = 0;
    // Last, so that they end before what they use.
    std::vector<std::jthread> threads;
};

} // namespace Engine
