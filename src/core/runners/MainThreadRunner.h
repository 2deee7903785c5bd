#pragma once

#include <functional>

namespace Havlo {

/// Hands work from other threads to the main thread, which runs it once a frame in the order it was queued.
class MainThreadRunner {
public:
    /// Call it on the main thread before any other thread enqueues; start-up does.
    static void Init();

    /// From any thread. Actions run under the queue's lock: one may enqueue more, but must not wait for another
    /// thread that does. After an action that throws, the rest wait for the next frame.
    static void Enqueue(std::function<void()> action);

private:
    class Bridge;
};

} // namespace Havlo
