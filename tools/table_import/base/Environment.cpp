/*
 * Answers from the current Application and the ToolSettings service, so whichever of them a
 * function uses must be in place before the call.
 */
#include "table_import/base/Environment.h"

#include "engine/storage/Files.h"
#include "engine/time/LocalTime.h"
#include "table_import/base/ToolSettings.h"

namespace Havlo::TableImport::Environment {

std::string DataPath() {
    return Application::Current().ResourceFolder();
}

std::string PersistentDataPath() {
    return Application::Current().DataFolder();
}

// The first extension that can be read wins: for "tsvcfg", tsvcfg.json hides tsvcfg.txt.
std::optional<std::string> LoadResource(std::string_view name) {
    for (const char* extension : {".json", ".txt", ".bytes", ".p12"}) {
        if (auto bytes = Files::Read(fmt::format("{}/{}{}", DataPath(), name, extension)))
            return bytes;
    }
    return std::nullopt;
}

DateTime LocalNow() {
    return ToLocalTime(Time::UtcNow());
}

bool IsNetworkReachable() {
    return Service<ToolSettings>().networkReachable;
}

HttpRequest MakeWebRequest(std::string url) {
    const auto& settings = Service<ToolSettings>();
    // The time-out is held in whole milliseconds, so 0.25 seconds becomes 250 and the default of
    // 30 becomes 30000.
    return {.url = std::move(url),
            .timeout = std::chrono::milliseconds(RoundToInt(settings.requestTimeoutSeconds * 1000.f)),
            .caFile = settings.caFile};
}

} // namespace Havlo::TableImport::Environment
