#pragma once

#include "engine/base/Log.h"
#include "utility/Namespaces.h"

#include <exception>
#include <string_view>
#include <utility>

/// The logging library's way to the engine's log. Game code calls `Log` itself.
namespace Utility::Logs::Debug {

#ifdef NDEBUG
inline constexpr bool IsDebugBuild = false;
#else
inline constexpr bool IsDebugBuild = true;
#endif

inline Engine::Log::Sink Logger() {
    return Engine::Log::Write;
}

inline void Log(std::string_view message) {
    Engine::Log::Write(Severity::Info, message);
}

inline void LogWarning(std::string_view message) {
    Engine::Log::Write(Severity::Warning, message);
}

inline void LogError(std::string_view message) {
    Engine::Log::Write(Severity::Error, message);
}

inline void LogException(const std::exception& exception) {
    LogError(exception.what());
}

template <class... Args>
void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
    Engine::Log::Info(format, std::forward<Args>(args)...);
}

/// Logs an error unless the condition holds. The game goes on either way.
inline void Assert(bool condition, std::string_view message = "Assertion failed") {
    if (!condition)
        LogError(message);
}

} // namespace Utility::Logs::Debug
