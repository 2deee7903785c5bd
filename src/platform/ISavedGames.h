#pragma once

#include "engine/time/DateTime.h"

#include <functional>
#include <string>

namespace Platform {

enum class SavedGameStatus {
    Success = 1,
    TimeoutError = -1,
    InternalError = -2,
    AuthenticationError = -3,
    BadInputError = -4
};

struct SavedGameMetadata {
    std::string name;
    std::string description;
    /// Before the year 2000 for a slot that was never written.
    Engine::DateTime lastModified;
};

/// Named slots of bytes that the platform keeps for the signed-in player. Each request answers once, in a later frame;
/// what comes with the status counts only on success.
class ISavedGames {
public:
    using MetadataDone = std::function<void(SavedGameStatus, const SavedGameMetadata&)>;
    using ReadDone = std::function<void(SavedGameStatus, std::string bytes)>;

    virtual ~ISavedGames() = default;

    /// A slot that was never written opens too, empty. Of copies in conflict it takes the one saved last.
    virtual void Open(std::string name, MetadataDone done) = 0;
    virtual void Read(const SavedGameMetadata& slot, ReadDone done) = 0;
    virtual void Commit(const SavedGameMetadata& slot, std::string description, std::string bytes,
                        MetadataDone done) = 0;
};

} // namespace Platform
