/*
 * Answers the three requests through the queue: each posts a closure that is told whether the
 * request works, and the slot's file is read or written only when that closure runs. Load and
 * Store are two halves of one text format, so a change to its lines in one needs the same change
 * in the other. A request told not to work leaves the disk alone and answers InternalError.
 */
#include "platform/local/LocalSavedGames.h"

#include "engine/storage/Files.h"
#include "engine/time/Time.h"

#include <fmt/format.h>

#include <iterator>
#include <sstream>

namespace Platform {
namespace {

// Used both to write and to parse. It stops at whole seconds, so a time read back has lost its
// fraction.
constexpr std::string_view TimePattern = "yyyy-MM-dd HH:mm:ss";

// The name becomes part of a path, so separators and dots are refused: "save_1" passes, "../save"
// and an empty name do not.
bool IsSlotName(std::string_view name) {
    return !name.empty() && name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_-") == std::string_view::npos;
}

} // namespace

void LocalSavedGames::Open(std::string name, MetadataDone done) {
    answers.Post("Open", [this, name = std::move(name), done = std::move(done)](bool works) {
        const Slot slot = works ? Load(name) : Slot{};
        done(slot.status, slot.metadata);
    });
}

void LocalSavedGames::Read(const SavedGameMetadata& slot, ReadDone done) {
    // Only the name is captured, since the caller's slot may be gone when the answer runs.
    answers.Post("Read", [this, name = slot.name, done = std::move(done)](bool works) {
        Slot stored = works ? Load(name) : Slot{};
        done(stored.status, std::move(stored.bytes));
    });
}

void LocalSavedGames::Commit(const SavedGameMetadata& slot, std::string description, std::string bytes,
                             MetadataDone done) {
    // The time is that of the call, not of the later write. The caller gets this metadata back
    // even when the commit fails.
    const SavedGameMetadata metadata{slot.name, std::move(description), Engine::Time::UtcNow()};
    answers.Post("Commit", [this, metadata, bytes = std::move(bytes), done = std::move(done)](bool works) {
        done(works ? Store(metadata, bytes) : SavedGameStatus::InternalError, metadata);
    });
}

LocalSavedGames::Slot LocalSavedGames::Load(const std::string& name) const {
    if (!IsSlotName(name))
        return {.status = SavedGameStatus::BadInputError};
    std::error_code error;
    const auto contents = Engine::Files::Read(FileOf(name), error);
    // A missing file goes on as an empty one and gives a fresh slot with Success. Any other error
    // ends here, so that a save which could not be read is not taken for an empty slot.
    if (!contents && error != std::errc::no_such_file_or_directory)
        return {.status = SavedGameStatus::InternalError};

    // A file without its two lines counts as never written, so that the player can still save over it.
    Slot slot{.status = SavedGameStatus::Success, .metadata = {.name = name}};
    std::istringstream file(contents.value_or(""));
    std::string timeLine;
    std::string description;
    std::getline(file, timeLine);
    // An empty description still has its line break, so a time followed by two breaks is a valid
    // slot without bytes, while a time with one break fails the second getline.
    if (const auto time = Engine::DateTime::Parse(timeLine, TimePattern); time && std::getline(file, description)) {
        slot.metadata = {name, description, *time};
        // Unformatted reading keeps spaces and line breaks within the bytes.
        slot.bytes.assign(std::istreambuf_iterator<char>(file), {});
    }
    return slot;
}

SavedGameStatus LocalSavedGames::Store(const SavedGameMetadata& metadata, const std::string& bytes) const {
    // A line break in the description would move its tail into the bytes on the next Load.
    if (!IsSlotName(metadata.name) || metadata.description.find('\n') != std::string::npos)
        return SavedGameStatus::BadInputError;
    const auto contents =
        fmt::format("{}\n{}\n{}", metadata.lastModified.ToString(TimePattern), metadata.description, bytes);
    // What Replace gives back is true on failure, hence the order of the two results.
    return Engine::Files::Replace(FileOf(metadata.name), contents) ? SavedGameStatus::InternalError
                                                                   : SavedGameStatus::Success;
}

} // namespace Platform
