#pragma once

#include "engine/storage/Files.h"
#include "utility/Prelude.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The tool's file operations. Failures throw `std::system_error`.
namespace Havlo::TableImport::FileHelper {

/// Makes the folder if need be, and replaces the file in one step.
void WriteAllText(const std::filesystem::path& path, std::string_view text, bool writeTime = true);
using Engine::Files::ReadAllText;
bool DoesFileExist(const std::filesystem::path& path);

/// Empties the folder and leaves it. Links are removed, not followed.
bool ClearDirectory(const std::filesystem::path& path);
/// Whether `path` lies below `folder` and is not that folder itself, once links and ".." are resolved.
bool IsStrictlyInside(const std::filesystem::path& path, const std::filesystem::path& folder);

/// The copy, "<name>_backup<extension>", goes into the working folder.
void BackupFile(const std::filesystem::path& path);
/// With "Assets" in place of the project folder, if the path starts with that.
std::string GetRelativeEditorPath(std::string path);

// Only an editor has file times and an asset database, and this program is none.
constexpr bool IsEditor() {
    return false;
}
inline std::optional<DateTime> ReadModifiedTime(const std::filesystem::path&) {
    return std::nullopt;
}
inline void WriteModifiedTime(const std::filesystem::path&, DateTime) {}
inline void RefreshIfEditor(const std::filesystem::path&) {}
inline std::string GetEditorAssetPath(std::string_view /*resource*/) {
    return {};
}

inline std::string GetTag() {
    return "[FileManager] ";
}

} // namespace Havlo::TableImport::FileHelper
