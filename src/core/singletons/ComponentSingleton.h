#pragma once

#include "core/singletons/PersistentAnchor.h"

#include <string>

namespace Utility::Core {

/// A component that is made on first use, under the persistent anchor. Once it is destroyed there is no other.
template <class T>
class ComponentSingleton : public Component {
public:
    static const Ref<T>& Instance() {
        if (!state->applicationIsQuitting && !Application::Current().IsShuttingDown())
            Create();
        return state->instance;
    }

    static void Create() {
        if (!state->instance)
            state->instance = PersistentAnchor::Get().AddChild(ObjectName()).template Add<T>();
    }

    static std::string Tag() { return fmt::format("[{}] ", ShortTypeName<T>()); }
    static std::string ObjectName() { return fmt::format(".{}", ShortTypeName<T>()); }

protected:
    void OnDestroy() override { state->applicationIsQuitting = true; }

private:
    struct State {
        Ref<T> instance;
        bool applicationIsQuitting = false;
    };

    static inline AppWide<State> state;
};

/// A component singleton that tells when it has been initialised.
template <class T>
class ComponentManager : public ComponentSingleton<T> {
public:
    bool IsInitialized() const { return initDone; }

    /// Calls back once: now if it is initialised, otherwise when it is.
    Subscription EventInitFinished(std::function<void()> callback) {
        if (!initDone)
            return CoreEventInitFinished.Subscribe(std::move(callback));
        callback();
        return {};
    }

    Event<> CoreEventInitFinished;

protected:
    void DoInit() {
        initDone = true;
        CoreEventInitFinished.Raise();
        CoreEventInitFinished.Clear();
    }

private:
    bool initDone = false;
};

} // namespace Utility::Core
