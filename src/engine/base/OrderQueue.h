#pragma once

#include "engine/base/WorkerPool.h"

#include <cstddef>
#include <exception>
#include <functional>
#include <iterator>
#include <limits>
#include <mutex>
#include <utility>
#include <vector>

namespace Engine {

/// Orders that the main thread hands to threads of their own to make, such as rasters and letters, and what is made
/// of them, handed back for the main thread to take in at its next frame. Handing an order over costs a frame no task
/// or future of its own, and taking in what is made looks at nothing but what has arrived. A failure to make an order
/// gives it an empty result, and is re-thrown once, on the main thread, by the next taking in.
///
/// `Order` is copied to the thread that makes it, and `Result` is made empty by its default constructor. Destroying the
/// queue waits for the orders being made and drops the rest, so it is declared after what its orders read.
template <class Order, class Result>
class OrderQueue {
public:
    using Make = std::function<Result(const Order&)>;

    /// Makes the orders with `make` on the worker pool's usual number of threads.
    explicit OrderQueue(Make make) : make(std::move(make)) {}
    OrderQueue(Make make, unsigned threadCount) : make(std::move(make)), workers(threadCount) {}
    ~OrderQueue() {
        const std::scoped_lock locked(shared.lock);
        shared.stopping = true;
    }
    OrderQueue(const OrderQueue&) = delete;
    OrderQueue& operator=(const OrderQueue&) = delete;

    /// Orders start in the order they are handed over; with one thread they are also made in that order. A frame that
    /// shows many new pictures hands over dozens at once, so a thread is handed a job only while one may be free to
    /// start on the new order, and a page's orders cost a few jobs, not one each.
    void Hand(const Order& order) {
        ++onTheirWay;
        bool another = false;
        {
            const std::scoped_lock locked(shared.lock);
            shared.orders.push_back(order);
            ++shared.handed;
            another = shared.jobs < workers.ThreadCount();
            if (another)
                ++shared.jobs;
        }
        if (another)
            Post();
    }

    /// Hands what has been made and not yet taken in, at most `most` of it, to `take(order, result)` in the order it
    /// was made, then re-throws a failure met since the last call, once. Returns how many were taken in.
    template <class Take>
    std::size_t TakeIn(Take&& take, std::size_t most = std::numeric_limits<std::size_t>::max()) {
        if (onTheirWay == 0)
            return 0;
        takenIn.clear();
        std::exception_ptr failure;
        {
            const std::scoped_lock locked(shared.lock);
            if (shared.made.size() <= most) {
                std::swap(takenIn, shared.made);
            } else {
                const auto end = shared.made.begin() + static_cast<std::ptrdiff_t>(most);
                takenIn.assign(std::make_move_iterator(shared.made.begin()), std::make_move_iterator(end));
                shared.made.erase(shared.made.begin(), end);
            }
            failure = std::exchange(shared.failure, nullptr);
        }
        onTheirWay -= takenIn.size();
        for (Made& made : takenIn)
            take(std::as_const(made.order), std::move(made.result));
        const std::size_t count = takenIn.size();
        takenIn.clear();
        if (failure)
            std::rethrow_exception(failure);
        return count;
    }

    /// Handed over and not yet taken in.
    std::size_t OnTheirWay() const { return onTheirWay; }

    /// Other work for the same threads, which starts behind the jobs given them so far. A job makes only the orders
    /// handed over by the time it began and leaves later ones to a job of its own, so this work waits for no order
    /// handed over after the job ahead of it began.
    template <class Job>
    auto Run(Job job) {
        return workers.Run(std::move(job));
    }

private:
    struct Made {
        Order order;
        Result result;
    };

    /// What the main thread shares with the threads.
    struct Shared {
        std::mutex lock;
        /// The orders not taken yet, of which the first is the one numbered `first` of all those handed over.
        std::vector<Order> orders;
        std::size_t first = 0;
        std::size_t handed = 0;
        std::size_t taken = 0;
        std::vector<Made> made;
        std::exception_ptr failure;
        /// Jobs given to the threads and not yet ended, at most one a thread.
        std::size_t jobs = 0;
        bool stopping = false;
    };

    void Post() {
        workers.Run([this] { Work(); });
    }

    /// On a thread: makes orders until those handed over when it began have all been taken.
    void Work() {
        std::unique_lock locked(shared.lock);
        const std::size_t end = shared.handed;
        while (shared.taken < end && !shared.stopping) {
            Made made{shared.orders[shared.taken - shared.first], {}};
            if (++shared.taken == shared.handed) {
                shared.orders.clear();
                shared.first = shared.taken;
            }
            locked.unlock();
            std::exception_ptr failure;
            try {
                made.result = make(made.order);
            } catch (...) {
                failure = std::current_exception();
            }
            locked.lock();
            shared.made.push_back(std::move(made));
            if (failure)
                shared.failure = failure;
        }
        // Those handed over meanwhile go to a job of its own, behind whatever else the threads were given meanwhile.
        const bool more = shared.taken < shared.handed && !shared.stopping;
        if (!more)
            --shared.jobs;
        locked.unlock();
        if (more)
            Post();
    }

    const Make make;
    Shared shared;
    /// Only the main thread touches these.
    std::size_t onTheirWay = 0;
    std::vector<Made> takenIn;
    // Last, so that its threads end before what they use.
    WorkerPool workers;
};

} // namespace Engine
