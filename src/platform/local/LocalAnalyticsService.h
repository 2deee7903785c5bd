#pragma once

#include "platform/IAnalyticsService.h"
#include "platform/local/JsonLinesFile.h"

#include <filesystem>
#include <string_view>

namespace Platform {

/// Keeps analytics on the device: each event becomes a line of a file in the data folder.
class LocalAnalyticsService final : public IAnalyticsService {
public:
    static constexpr std::string_view FileName = "analytics.jsonl";

    explicit LocalAnalyticsService(const std::filesystem::path& dataFolder, std::string_view fileName = FileName)
        : log(dataFolder / fileName) {}

    void LogEvent(const AnalyticsEvent& event) override;

private:
    JsonLinesFile log;
};

} // namespace Platform
