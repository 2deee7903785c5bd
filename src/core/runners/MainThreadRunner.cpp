#include "core/runners/MainThreadRunner.h"

#include "core/singletons/Singleton.h"

#include <deque>
#include <mutex>

namespace Havlo {
namespace {

struct ExecutionQueue {
    std::recursive_mutex lock;
    std::deque<std::function<void()>> actions;
};

} // namespace

/// Drains the queue. Other threads reach the queue through `shared`, as the application is for the main thread only.
class MainThreadRunner::Bridge : public Singleton<Bridge> {
public:
    static inline ExecutionQueue shared;

private:
    void OnUpdate() override {
        const std::scoped_lock locked(shared.lock);
        while (!shared.actions.empty()) {
            const auto action = std::move(shared.actions.front());
            shared.actions.pop_front();
            if (action)
                action();
        }
    }

    void OnDestroy() override {
        Singleton::OnDestroy();
        const std::scoped_lock locked(shared.lock);
        shared.actions.clear();
    }
};

void MainThreadRunner::Init() {
    Bridge::Instance();
}

void MainThreadRunner::Enqueue(std::function<void()> action) {
    const std::scoped_lock locked(Bridge::shared.lock);
    Bridge::shared.actions.push_back(std::move(action));
}

} // namespace Havlo
