#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Platform {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;

    bool operator==(const AnalyticsParameter&) const = default;
};

using AnalyticsParameters = std::vector<AnalyticsParameter>;

struct AnalyticsEvent {
    std::string name;
    /// None for an event that is sent by name alone, which is not the same as one with an empty list.
    std::optional<AnalyticsParameters> parameters;
};

/// Takes named events with typed parameters. It never answers, and never fails its caller.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    virtual void LogEvent(const AnalyticsEvent& event) = 0;
};

} // namespace Platform
