#pragma once

#include "engine/base/Log.h"

#include <string_view>

/// The ad library's log. It is silent unless the build defines ADS_LOGS.
namespace Havlo::Ads::AdsLogger {

#ifdef ADS_LOGS
inline constexpr bool IsEnabled = true;
#else
inline constexpr bool IsEnabled = false;
#endif

inline void Write(Engine::Severity severity, std::string_view message) {
    if constexpr (IsEnabled)
        Engine::Log::Write(severity, fmt::format("[ADS] {}", message));
}

inline void Log(std::string_view message) {
    Write(Engine::Severity::Info, message);
}

inline void LogWarning(std::string_view message) {
    Write(Engine::Severity::Warning, message);
}

inline void LogError(std::string_view message) {
    Write(Engine::Severity::Error, message);
}

} // namespace Havlo::Ads::AdsLogger
