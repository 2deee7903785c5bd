#pragma once

#include "content/ContentScriptable.h"
#include "content/settings/RemoteSettings.h"
#include "engine/app/AppWide.h"
#include "engine/base/TypeName.h"
#include "engine/routines/Routine.h"

#include <concepts>
#include <optional>
#include <string>
#include <vector>

namespace Havlo {

/// Keeps one asset of each settings class, read from resources/<Class>.settings.json. Any record can be one.
class ProjectSettingsDatabase {
public:
    /// Without a file, the asset has the class's initial values. A mistake in the file throws a `ContentError`.
    template <Record T>
    static T& LoadOrCreateSettingsAsset() {
        std::optional<T>& cached = *settingsCache<T>;
        if (!cached) {
            T settings;
            Content::ReadOptionalResource(GetAssetResourcesPath<T>(),
                                          [&](Archive& archive) { archive.Value(settings); });
            cached = std::move(settings);
        }
        return *cached;
    }

    template <class T>
    static std::string GetAssetName() {
        return std::string(Engine::ShortTypeName<T>()) + ".settings";
    }

    template <class T>
    static std::string GetAssetResourcesPath() {
        return GetAssetName<T>();
    }

    /// Refreshes the assets of these classes, one after the other.
    template <std::derived_from<RemoteSettings>... Settings>
    static Engine::Routine UpdateAllRemoteSettings() {
        return UpdateRoutine({{GetAssetName<Settings>(), &LoadOrCreateSettingsAsset<Settings>()}...});
    }

private:
    struct NamedSettings {
        std::string name;
        RemoteSettings* settings = nullptr;
    };

    static Engine::Routine UpdateRoutine(std::vector<NamedSettings> assets);

    template <class T>
    static inline Engine::AppWide<std::optional<T>> settingsCache;
};

} // namespace Havlo
