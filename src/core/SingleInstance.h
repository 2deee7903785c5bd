#pragma once

#include "utility/Prelude.h"

#include <string>

namespace Kestrun::Core {

/// What managers and controllers share: the first component of class T registers itself as `Instance()`, and a second
/// one destroys its own node.
template <class T>
class SingleInstance : public Component {
public:
    /// None before the component is created and after it is destroyed.
    static const Ref<T>& Instance() { return *instance; }
    static bool HasInstance() { return Instance() != nullptr; }

protected:
    /// Takes the place of `OnCreate`. A duplicate never gets it.
    virtual void OnAwake() {}
    virtual std::string LogTag() const { return fmt::format("[{}] ", ShortTypeName<T>()); }

    /// The tagged log, for refusals that are part of normal play. It is silent.
    template <class... Args>
    void Log(fmt::format_string<Args...> format, Args&&... args) const {
        WriteTagged(Severity::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    void LogWarning(fmt::format_string<Args...> format, Args&&... args) const {
        WriteTagged(Severity::Warning, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    void LogError(fmt::format_string<Args...> format, Args&&... args) const {
        WriteTagged(Severity::Error, format, fmt::make_format_args(args...));
    }

private:
    /// Switch this off for a while to follow what the managers decide.
    static constexpr bool TaggedLogIsSilent = true;

    void OnCreate() final {
        if (HasInstance()) {
            SetEnabled(false);
            GetNode().Destroy();
            return;
        }
        *instance = static_cast<T&>(*this);
        OnAwake();
    }

    void WriteTagged(Severity severity, fmt::string_view format, fmt::format_args args) const {
        if constexpr (!TaggedLogIsSilent)
            Engine::Log::Write(severity, LogTag() + fmt::vformat(format, args));
    }

    static inline AppWide<Ref<T>> instance;
};

} // namespace Kestrun::Core
