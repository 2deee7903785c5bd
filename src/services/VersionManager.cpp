/*
 * Compares the running version with the saved one at start-up, then saves the running one.
 */
#include "services/VersionManager.h"

#include "data/save/PlayerSettings.h"

namespace Kestrun {

void VersionManager::Init() {
    Manager::Init();
    const std::string& version = Application::Current().Version();
    // Must come before the saved version is overwritten; after that the two would match.
    firstLaunchOnNewVersion = version != PlayerSettings::ApplicationVersion();
    PlayerSettings::SetApplicationVersion(version);
    if (firstLaunchOnNewVersion)
        PlayerSettings::SetShowWhatsNewPopupScheduled(true);
}

std::string VersionManager::CurrentApplicationVersion() {
    return PlayerSettings::ApplicationVersion();
}

} // namespace Kestrun
