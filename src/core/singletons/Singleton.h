#pragma once

#include "engine/scene/NamedTemplates.h"
#include "utility/Prelude.h"

#include <string>
#include <string_view>

namespace Havlo {

/// A singleton that is made from a named template says so with
/// `static constexpr TemplateAttribute ObjectTemplate{"name"};`.
struct TemplateAttribute {
    std::string_view resourcesPath;
};

/// A component that survives scene loads, and is made on first use unless a scene brought one. A second one destroys
/// its own node. Once the first is destroyed there is no other.
template <class T>
class Singleton : public Component {
public:
    static const Ref<T>& Instance() {
        if (!state->instance && !state->isAppQuitting && !Application::Current().IsShuttingDown()) {
            T* existing = World::Current().Root().GetInChildren<T>();
            state->instance = existing ? *existing : CreateInstance();
        }
        return state->instance;
    }

protected:
    void OnCreate() override {
        if (state->instance && state->instance != this) {
            GetNode().Destroy();
            return;
        }
        state->instance = static_cast<T&>(*this);
        GetNode().KeepAcrossScenes();
    }

    void OnDestroy() override {
        if (state->instance == this)
            *state = {nullptr, true};
    }

private:
    struct State {
        Ref<T> instance;
        bool isAppQuitting = false;
    };

    static T& CreateInstance() {
        if (T* instance = TryInstantiateTemplate())
            return *instance;
        return World::Current().Lasting().AddChild(std::string(ShortTypeName<T>())).template Add<T>();
    }

    static T* TryInstantiateTemplate() {
        if constexpr (requires { T::ObjectTemplate; }) {
            const std::string_view path = T::ObjectTemplate.resourcesPath;
            if (const auto objectTemplate = NamedTemplates::Find(path)) {
                Node& copy = objectTemplate.Instantiate(World::Current().Lasting());
                if (T* instance = copy.Get<T>())
                    return instance;
                copy.DestroyImmediately();
            }
            Log::Info("The template {} has no component of {}", path, ShortTypeName<T>());
        }
        return nullptr;
    }

    static inline AppWide<State> state;
};

} // namespace Havlo
