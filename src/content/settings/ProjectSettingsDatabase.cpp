/*
 * Awaits each asset's remote load before starting the next and logs the outcome; a reported
 * failure does not stop the rest.
 */
#include "content/settings/ProjectSettingsDatabase.h"

#include "engine/base/Log.h"

namespace Havlo {

Routine ProjectSettingsDatabase::UpdateRoutine(std::vector<NamedSettings> assets) {
    for (const NamedSettings& asset : assets) {
        co_await asset.settings->LoadFromRemoteRoutine(
            [&asset](bool succeeded) { Log::Info("Updated [{}] of {}", succeeded, asset.name); });
    }
}

} // namespace Havlo
