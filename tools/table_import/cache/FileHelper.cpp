/*
 * Wraps the file system for the cache and the project's files. Emptying a folder and deciding
 * whether it may be emptied are separate functions, so the caller has to make that check first.
 */
#include "table_import/cache/FileHelper.h"

#include "engine/storage/Files.h"
#include "table_import/base/Environment.h"

#include <system_error>

namespace Havlo::TableImport::FileHelper {

namespace fs = std::filesystem;

void WriteAllText(const fs::path& path, std::string_view text, bool writeTime) {
    if (const auto error = Files::Replace(path, text))
        throw std::system_error(error, "Cannot write " + path.string());
    if (writeTime)
        WriteModifiedTime(path, Environment::LocalNow());
}

bool DoesFileExist(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool ClearDirectory(const fs::path& path) {
    // The iterator throws when the folder is missing, so a caller that is unsure has to test for
    // it beforehand.
    for (const auto& entry : fs::directory_iterator(path))
        fs::remove_all(entry);
    return true;
}

bool IsStrictlyInside(const fs::path& path, const fs::path& folder) {
    // With the folder /data, the path /data/tsv gives "tsv" and passes, while /data gives "." and
    // /other gives "../other", and both fail. An empty result means that no relative path exists.
    const fs::path relative = fs::weakly_canonical(path).lexically_relative(fs::weakly_canonical(folder));
    return !relative.empty() && *relative.begin() != "." && *relative.begin() != "..";
}

void BackupFile(const fs::path& path) {
    if (DoesFileExist(path))
        fs::copy_file(path, path.stem().string() + "_backup" + path.extension().string(),
                      fs::copy_options::overwrite_existing);
}

std::string GetRelativeEditorPath(std::string path) {
    constexpr std::string_view Assets = "Assets";
    const std::string folder = Environment::DataPath();
    if (!path.starts_with(folder))
        return path;
    for (std::size_t at = 0; at != std::string::npos; at = path.find(folder, at + Assets.size()))
        path.replace(at, folder.size(), Assets);
    return path;
}

} // namespace Havlo::TableImport::FileHelper
