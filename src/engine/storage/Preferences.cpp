#include "engine/storage/Preferences.h"

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

#include <stdexcept>
#include <utility>

namespace Engine {

Preferences::Preferences(const std::filesystem::path& dataFolder) : file(dataFolder / FileName) {
    std::error_code error;
    const auto bytes = Files::Read(*file, error);
    if (error == std::errc::no_such_file_or_directory)
        return;
    if (!bytes)
        throw std::runtime_error(fmt::format("Cannot read the saved game {}: {}", file->string(), error.message()));

    auto contents = PreferenceFormat::Read(*bytes);
    if (contents.isDamaged)
        KeepDamagedCopy(*bytes);
    entries = std::move(contents.entries);
    hasUnsavedChanges = contents.isDamaged;
}

void Preferences::KeepDamagedCopy(std::string_view bytes) const {
    const auto copy = Files::AsidePath(*file);
    if (const auto error = Files::Replace(copy, bytes))
        throw std::runtime_error(fmt::format("The saved game {} is damaged, and no copy of it can be kept: {}",
                                             file->string(), error.message()));
    Log::Warning("{} is damaged; a copy is kept as {}", file->string(), copy.filename().string());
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
    hasUnsavedChanges |= !entries.empty();
    entries.clear();
}

bool Preferences::Save() {
    if (file && hasUnsavedChanges) {
        if (const auto error = Files::Replace(*file, PreferenceFormat::Write(entries))) {
            Log::Warning("Cannot save to {}: {}", file->string(), error.message());
            return false;
        }
    }
    hasUnsavedChanges = false;
    return true;
}

} // namespace Engine
