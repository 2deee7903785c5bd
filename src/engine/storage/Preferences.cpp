#include "engine/storage/Preferences.h"

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

#include <stdexcept>
#include <utility>

namespace Engine {

Preferences::Preferences(const std::filesystem::path& dataFolder)
    : file(dataFolder / FileName), previousFile(dataFolder / PreviousFileName) {
    std::error_code error;
    const auto bytes = Files::Read(*file, error);
    if (!bytes && error != std::errc::no_such_file_or_directory)
        throw std::runtime_error(fmt::format("Cannot read the saved game {}: {}", file->string(), error.message()));

    auto contents = bytes ? PreferenceFormat::Read(*bytes) : PreferenceFormat::Contents{.isDamaged = true};
    if (!contents.isDamaged) {
        entries = std::move(contents.entries);
        isFileWhole = true;
        return;
    }
    if (bytes)
        KeepDamagedCopy(*file, *bytes);

    // The file is damaged, or missing because a save was cut off between its two renames. What it still holds is
    // newer than the previous file, which gives the rest.
    if (auto previous = ReadPrevious()) {
        Log::Warning("What {} lacks is taken from {}", file->filename().string(), previousFile.filename().string());
        contents.entries.merge(previous->entries);
    }
    entries = std::move(contents.entries);
    hasUnsavedChanges = bytes || !entries.empty();
}

std::optional<PreferenceFormat::Contents> Preferences::ReadPrevious() const {
    std::error_code error;
    const auto bytes = Files::Read(previousFile, error);
    if (!bytes) {
        if (error != std::errc::no_such_file_or_directory)
            Log::Warning("Cannot read {}: {}", previousFile.string(), error.message());
        return std::nullopt;
    }
    auto contents = PreferenceFormat::Read(*bytes);
    if (contents.isDamaged)
        KeepDamagedCopy(previousFile, *bytes);
    return contents;
}

void Preferences::KeepDamagedCopy(const std::filesystem::path& damaged, std::string_view bytes) {
    const auto copy = Files::AsidePath(damaged);
    if (const auto error = Files::Replace(copy, bytes))
        throw std::runtime_error(fmt::format("The saved game {} is damaged, and no copy of it can be kept: {}",
                                             damaged.string(), error.message()));
    Log::Warning("{} is damaged; a copy is kept as {}", damaged.string(), copy.filename().string());
}

template <class T>
const T* Preferences::Find(std::string_view key) const {
    const auto entry = entries.find(key);
    return entry == entries.end() ? nullptr : std::get_if<T>(&entry->second);
}

bool Preferences::HasKey(std::string_view key) const {
    return entries.contains(key);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const auto* value = Find<int>(key);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const auto* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void Preferences::Set(std::string_view key, PreferenceFormat::Value value) {
    if (const auto entry = entries.find(key); entry != entries.end() && entry->second == value)
        return;
    entries.insert_or_assign(std::string(key), std::move(value));
    hasUnsavedChanges = true;
}

void Preferences::DeleteKey(std::string_view key) {
    hasUnsavedChanges |= entries.erase(std::string(key)) > 0;
}

void Preferences::DeleteAll() {
    hasUnsavedChanges = true;
    dropsPrevious = true;
    entries.clear();
}

bool Preferences::Save() {
    if (file && hasUnsavedChanges) {
        const auto bytes = PreferenceFormat::Write(entries);
        // A damaged file was kept aside already, and must not push out the previous one, which may be the only good
        // copy.
        const auto error = isFileWhole && !dropsPrevious ? Files::ReplaceKeepingPrevious(*file, bytes, previousFile)
                                                         : Files::Replace(*file, bytes);
        if (error) {
            Log::Warning("Cannot save to {}: {}", file->string(), error.message());
            return false;
        }
        isFileWhole = true;
        if (std::exchange(dropsPrevious, false)) {
            std::error_code ignored;
            std::filesystem::remove(previousFile, ignored);
        }
    }
    hasUnsavedChanges = false;
    return true;
}

} // namespace Engine
