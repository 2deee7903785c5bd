#pragma once

#include "platform/ISavedGames.h"
#include "utility/Prelude.h"

#include <functional>

namespace Kestrun {

/// Keeps one copy of the save document with the platform. Nothing is merged or synchronised: an upload replaces the
/// copy, and a download the local save. While cloud saving is not available a request does nothing and never answers.
class CloudSaves {
public:
    using Status = Platform::SavedGameStatus;
    using Metadata = Platform::SavedGameMetadata;

    /// The metadata is null on failure.
    static inline AppEvent<Status, const Metadata*> OnSaveToCloudCompleted;
    /// Only for failures: a download that succeeds quits the game, and takes effect at the next start.
    static inline AppEvent<Status> OnLoadFromCloudCompleted;

    static bool IsCloudSavingSupported();
    static bool IsCloudSavingAvailable();

    /// Calls back with null on failure.
    static void GetCloudSaveMetadata(std::function<void(const Metadata*)> callback);
    static void SaveGameDataToCloud();
    /// A copy that is no readable save changes nothing, and fails with `InternalError`.
    static void LoadGameDataFromCloud();
};

} // namespace Kestrun
