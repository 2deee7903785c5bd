#include "services/VersionManager.h"

#include "data/save/GameData.h"
#include "data/save/PlayerSettings.h"

namespace Kestrun {

void VersionManager::Init() {
    Manager::Init();
    const std::string& version = Application::Current().Version();
    // A first install has no news to tell: it has stored neither a version nor a save.
    const bool firstInstall = !PlayerSettings::HasKey(PreferenceKeys::ApplicationVersion) && !GameData::SaveExists();
    firstLaunchOnNewVersion = !firstInstall && version != PlayerSettings::ApplicationVersion();
    PlayerSettings::SetApplicationVersion(version);
    if (firstLaunchOnNewVersion)
        PlayerSettings::SetShowWhatsNewPopupScheduled(true);
}

std::string VersionManager::CurrentApplicationVersion() {
    return PlayerSettings::ApplicationVersion();
}

} // namespace Kestrun
