#pragma once

#include "platform/ISavedGames.h"
#include "platform/local/AnswerQueue.h"

#include <filesystem>

namespace Platform {

/// Keeps each slot as the file "<name>.slot" of a folder, which may be one that another program synchronises. The file
/// holds a line with the time, a line with the description, and then the bytes.
class LocalSavedGames final : public ISavedGames {
public:
    LocalSavedGames(Engine::Application& app, std::filesystem::path folder) : answers(app), folder(std::move(folder)) {}

    void Open(std::string name, MetadataDone done) override;
    void Read(const SavedGameMetadata& slot, ReadDone done) override;
    void Commit(const SavedGameMetadata& slot, std::string description, std::string bytes, MetadataDone done) override;

    std::filesystem::path FileOf(const std::string& name) const { return folder / (name + ".slot"); }

    AnswerQueue answers;

private:
    struct Slot {
        SavedGameStatus status = SavedGameStatus::InternalError;
        SavedGameMetadata metadata;
        std::string bytes;
    };

    Slot Load(const std::string& name) const;
    SavedGameStatus Store(const SavedGameMetadata& metadata, const std::string& bytes) const;

    std::filesystem::path folder;
};

} // namespace Platform
