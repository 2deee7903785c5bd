#pragma once

#include "utility/Prelude.h"

#include <memory>

namespace Utility::Core {

/// A plain object that is made on first use and lasts as long as the application.
template <class T>
class PureSingleton {
public:
    static T& Instance() { return *instance; }

private:
    static inline AppWide<T> instance;
};

/// A plain singleton with an initialisation that others can wait for.
template <class T>
class PureManager : public PureSingleton<T> {
public:
    virtual ~PureManager() = default;

    virtual void Init() = 0;

    /// For subclasses to use as they like; it has nothing to do with `CompleteInit`.
    bool Ready() const { return ready; }
    void SetReady(bool value) { ready = value; }

    void CompleteInit() {
        init = true;
        PostInit.Raise();
    }

    /// Runs the action exactly once: now if the initialisation is complete, otherwise when it is.
    void DoAfterInit(std::function<void()> action) {
        if (init) {
            action();
            return;
        }
        const auto token = std::make_shared<Subscription>();
        *token = PostInit.Subscribe([token, action = std::move(action)] {
            token->Reset();
            action();
        });
    }

    Event<> PostInit;

private:
    bool ready = false;
    bool init = false;
};

} // namespace Utility::Core
