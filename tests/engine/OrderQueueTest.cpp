#include "engine/base/OrderQueue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace Engine;

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// Whether `done` comes true, asked again and again, before `limit` has passed.
template <class Done>
bool Within(std::chrono::seconds limit, Done done) {
    const auto deadline = Clock::now() + limit;
    while (!done()) {
        if (Clock::now() > deadline)
            return false;
        std::this_thread::yield();
    }
    return true;
}

struct Arrival {
    int order;
    std::string result;

    bool operator==(const Arrival&) const = default;
};

/// Takes in what has arrived, frame after frame, until nothing is on its way, at most `most` a frame.
std::vector<Arrival> TakeInAll(OrderQueue<int, std::string>& queue, std::size_t most = 1000) {
    std::vector<Arrival> arrived;
    const auto take = [&arrived](int order, std::string&& result) { arrived.push_back({order, std::move(result)}); };
    EXPECT_TRUE(Within(20s, [&] {
        EXPECT_LE(queue.TakeIn(take, most), most);
        return queue.OnTheirWay() == 0;
    })) << "orders lost on their way";
    return arrived;
}

std::vector<Arrival> Expected(int count) {
    std::vector<Arrival> expected;
    expected.reserve(count);
    for (int order = 0; order < count; ++order)
        expected.push_back({order, std::to_string(order)});
    return expected;
}

// One thread makes the orders in the order they were handed over, and a frame takes in no more than it asks for, the
// rest arriving, still in order, at the next.
TEST(OrderQueue, OneThreadHandsBackEveryOrderInTheOrderHandedOver) {
    for (const std::size_t most : {std::size_t{1000}, std::size_t{7}}) {
        OrderQueue<int, std::string> queue([](int order) { return std::to_string(order); }, 1);
        for (int order = 0; order < 100; ++order)
            queue.Hand(order);
        EXPECT_EQ(queue.OnTheirWay(), 100U);
        EXPECT_EQ(TakeInAll(queue, most), Expected(100)) << "at most " << most << " a frame";
    }
}

// An order that fails arrives empty beside the others, and its failure is thrown by the one taking in that gets it,
// once.
TEST(OrderQueue, AFailureIsThrownOnceOnTheMainThreadAndTheOtherOrdersStillArrive) {
    const std::thread::id main = std::this_thread::get_id();
    OrderQueue<int, std::string> queue(
        [main](int order) {
            EXPECT_NE(std::this_thread::get_id(), main) << "made on the main thread";
            if (order == 3)
                throw std::runtime_error("no room for 3");
            return std::to_string(order);
        },
        1);
    for (int order = 0; order < 6; ++order)
        queue.Hand(order);

    std::vector<Arrival> arrived;
    const auto take = [&arrived](int order, std::string&& result) { arrived.push_back({order, std::move(result)}); };
    int thrown = 0;
    EXPECT_TRUE(Within(20s, [&] {
        try {
            queue.TakeIn(take);
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "no room for 3");
            ++thrown;
            EXPECT_TRUE(std::ranges::find(arrived, Arrival{3, ""}) != arrived.end())
                << "thrown only after what was taken in with it";
        }
        return queue.OnTheirWay() == 0;
    }));
    EXPECT_EQ(thrown, 1);
    EXPECT_EQ(arrived, (std::vector<Arrival>{{0, "0"}, {1, "1"}, {2, "2"}, {3, ""}, {4, "4"}, {5, "5"}}));

    queue.Hand(6);
    EXPECT_EQ(TakeInAll(queue), (std::vector<Arrival>{{6, "6"}})) << "the failure was cleared";
}

// The orders being made are finished and the rest dropped: none is made once the queue has gone, and it does not wait
// for them all.
TEST(OrderQueue, GoingWithOrdersQueuedFinishesThoseBeingMadeAndDropsTheRest) {
    constexpr int Orders = 200;
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    std::promise<void> started;
    const auto made = std::make_shared<std::atomic<int>>(0);
    auto queue = std::make_unique<OrderQueue<int, std::string>>(
        [released, &started, made](int order) {
            if (order == 0) {
                started.set_value();
                released.wait();
            } else {
                std::this_thread::sleep_for(1ms);
            }
            ++*made;
            return std::to_string(order);
        },
        2);
    for (int order = 0; order < Orders; ++order)
        queue->Hand(order);
    EXPECT_EQ(started.get_future().wait_for(10s), std::future_status::ready);

    auto going = std::async(std::launch::async, [&queue] { queue.reset(); });
    std::this_thread::sleep_for(20ms);
    release.set_value();
    ASSERT_EQ(going.wait_for(10s), std::future_status::ready) << "it waits for the orders queued";
    const int madeWhenGone = *made;
    EXPECT_GE(madeWhenGone, 1) << "the order being made is finished";
    EXPECT_LT(madeWhenGone, Orders / 2);
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(*made, madeWhenGone) << "made after the queue had gone";
}

// Orders handed over while every thread is held on an order of its own find no thread free, so they arrive only if a
// job goes on to those handed over after it began; and orders handed over in bursts while threads work, end their jobs
// or wait, each arrive once.
TEST(OrderQueue, NoOrderIsLostOrMadeTwiceWhenManyAreHandedOverWhileThreadsWork) {
    constexpr int Threads = 4;
    constexpr int Orders = 20000;
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    const auto held = std::make_shared<std::atomic<int>>(0);
    const auto makes = std::make_shared<std::atomic<int>>(0);
    OrderQueue<int, std::string> queue(
        [released, held, makes](int order) {
            if (order < Threads) {
                ++*held;
                released.wait();
            }
            ++*makes;
            return std::to_string(order);
        },
        Threads);
    std::vector<int> times(Orders, 0);
    const auto take = [&times](int order, std::string&& result) {
        EXPECT_EQ(result, std::to_string(order));
        ++times[order];
    };
    const auto takeInAll = [&] {
        return Within(20s, [&] {
            queue.TakeIn(take);
            return queue.OnTheirWay() == 0;
        });
    };
    for (int order = 0; order < Threads; ++order)
        queue.Hand(order);
    EXPECT_TRUE(Within(10s, [&held] { return *held == Threads; })) << "each thread holds an order";
    constexpr int WhileHeld = 1000;
    for (int order = Threads; order < WhileHeld; ++order)
        queue.Hand(order);
    release.set_value();
    EXPECT_TRUE(takeInAll()) << "orders handed over while every thread was held";

    for (int order = WhileHeld; order < Orders; ++order) {
        queue.Hand(order);
        if (order % 97 == 0)
            queue.TakeIn(take);
        if (order % 1009 == 0)
            std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(takeInAll());
    EXPECT_EQ(*makes, Orders);
    EXPECT_EQ(std::ranges::count(times, 1), Orders);
}

// Work given to the same thread while it makes orders waits only for those handed over before its job began, not for
// those handed over later, which a job of their own makes behind it.
TEST(OrderQueue, OtherWorkWaitsForNoOrderHandedOverAfterTheJobItQueuesBehindBegan) {
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    std::promise<void> started;
    std::mutex lock;
    std::vector<std::string> done;
    const auto note = [&lock, &done](std::string what) {
        const std::scoped_lock locked(lock);
        done.push_back(std::move(what));
    };
    OrderQueue<int, std::string> queue(
        [&](int order) {
            if (order == 0) {
                started.set_value();
                released.wait();
            }
            note(std::to_string(order));
            return std::string();
        },
        1);
    queue.Hand(0);
    EXPECT_EQ(started.get_future().wait_for(10s), std::future_status::ready);
    for (int order = 1; order < 4; ++order)
        queue.Hand(order);
    auto other = queue.Run([&note] { note("other"); });
    release.set_value();
    ASSERT_EQ(other.wait_for(10s), std::future_status::ready);
    EXPECT_EQ(TakeInAll(queue).size(), 4U);
    EXPECT_EQ(done, (std::vector<std::string>{"0", "other", "1", "2", "3"}));
}

} // namespace
