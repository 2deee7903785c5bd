/*
 * Loads the address of the time service from the project settings and builds the request URL from
 * it.
 */
#include "data/clock/TimeServiceSettings.h"

#include "content/settings/ProjectSettingsDatabase.h"

namespace Kestrun {

TimeServiceSettings& TimeServiceSettings::Instance() {
    return Havlo::ProjectSettingsDatabase::LoadOrCreateSettingsAsset<TimeServiceSettings>();
}

// ServerTime tests for the empty result to skip the request.
std::string TimeServiceSettings::Url() const {
    return host.empty() ? std::string() : fmt::format("http://{}:{}/system/time", host, port);
}

void TimeServiceSettings::Describe(Archive& archive) {
    archive.Field("host", host);
    archive.Field("port", port);
}

} // namespace Kestrun
