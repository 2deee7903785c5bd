#include "engine/base/WorkerPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <sched.h>
#endif

using namespace Engine;

namespace {

using namespace std::chrono_literals;

// Threads are woken only for jobs that no thread already awake will take, so a job posted while they are busy, or
// woken and not yet running, must still be taken.
TEST(WorkerPool, EveryJobRunsWhetherItsThreadsAreWaitingWokenOrBusy) {
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    std::atomic<int> done = 0;
    std::vector<std::future<void>> results;
    {
        WorkerPool pool(3);
        // One thread held busy, and bursts posted at once and after the others have gone back to waiting.
        results.push_back(pool.Run([released] { released.wait(); }));
        for (int burst = 0; burst < 20; ++burst) {
            for (int job = 0; job < burst % 7; ++job)
                results.push_back(pool.Run([&done] { ++done; }));
            if (burst % 3 == 0)
                std::this_thread::sleep_for(1ms);
        }
        for (std::size_t index = 1; index < results.size(); ++index)
            ASSERT_EQ(results[index].wait_for(10s), std::future_status::ready) << "job " << index;
        release.set_value();
        EXPECT_EQ(results.front().wait_for(10s), std::future_status::ready);
    }
    EXPECT_EQ(done, static_cast<int>(results.size()) - 1);
}

#if defined(__linux__)
// On one core, a worker woken by a frame must wait for the frame to sleep or use up its turn.
TEST(WorkerPool, ItsThreadsDoNotTakeTheCoreWhenWoken) {
    WorkerPool pool(1);
    EXPECT_EQ(pool.Run([] { return sched_getscheduler(0); }).get(), SCHED_BATCH);
}
#endif

} // namespace
