#pragma once

#include "engine/storage/PreferenceFormat.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// The key-value store of everything that the game remembers between runs, reached with `Service<Preferences>()`.
/// Changes stay in memory until `Save` writes them all in one step. A key that holds another type reads as absent.
class Preferences {
public:
    static constexpr std::string_view FileName = "preferences.txt";
    /// The file as it was before the last save, for when that one cannot be read.
    static constexpr std::string_view PreviousFileName = "preferences.previous.txt";

    /// A store that never touches the disk, for tests and simulations.
    Preferences() = default;

    /// Opens the store of a data folder. Of a damaged file it keeps a copy aside and takes the previous one instead, or
    /// if that is no better, what is still readable of the damaged one. Throws `std::runtime_error`, with one line for
    /// the player, where going on would overwrite the only copy.
    explicit Preferences(const std::filesystem::path& dataFolder);

    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.f) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);
    void DeleteKey(std::string_view key);
    /// The next save also lets go of the previous file.
    void DeleteAll();

    /// Writes the store if it has changed. On failure it logs a warning and returns false; the file stays as it was,
    /// and the changes wait for the next call.
    bool Save();
    bool HasUnsavedChanges() const { return hasUnsavedChanges; }

private:
    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, PreferenceFormat::Value value);
    std::optional<PreferenceFormat::Contents> ReadPrevious() const;
    static void KeepDamagedCopy(const std::filesystem::path& damaged, std::string_view bytes);

    std::optional<std::filesystem::path> file;
    std::filesystem::path previousFile;
    PreferenceFormat::Entries entries;
    bool hasUnsavedChanges = false;
    /// The file holds a whole store, which the next save keeps as the previous file.
    bool isFileWhole = false;
    bool dropsPrevious = false;
};

} // namespace Engine
