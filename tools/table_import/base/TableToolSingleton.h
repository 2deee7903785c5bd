#pragma once

#include "utility/Prelude.h"

#include <string>

namespace Havlo::TableImport {

/// A component of the tool that is made and initialised on first use, unless a node of its name brings one.
/// Once it is destroyed there is no other.
template <class T>
class TableToolSingleton : public Component {
public:
    static const Ref<T>& Instance() {
        if (!state->applicationIsQuitting)
            Create();
        return state->instance;
    }

    static bool HasInstance() { return state->instance != nullptr; }

    static void Create() {
        if (!HasInstance())
            ConnectInstanceIfExists();
        if (HasInstance())
            return;
        state->instance = World::Current().Lasting().AddChild(GetObjectName()).template Add<T>();
        static_cast<TableToolSingleton&>(*state->instance).Init();
    }

    static void ConnectInstanceIfExists() {
        if (const Node* node = World::Current().Root().Find(GetObjectName()))
            state->instance = node->Get<T>();
    }

    void SetParent(Node& parent) { GetNode().SetParent(parent); }

    static std::string GetName() { return std::string(ShortTypeName<T>()); }
    static std::string GetObjectName() { return '.' + GetName(); }
    static std::string GetTag() { return fmt::format("[{}] ", GetName()); }

protected:
    virtual void Init() {}
    virtual void OnDestroyInternal() { state->applicationIsQuitting = true; }

private:
    struct State {
        Ref<T> instance;
        bool applicationIsQuitting = false;
    };

    void OnDestroy() final { OnDestroyInternal(); }

    static inline AppWide<State> state;
};

} // namespace Havlo::TableImport
