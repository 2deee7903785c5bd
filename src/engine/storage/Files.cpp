#include "engine/storage/Files.h"

#include "engine/storage/FileDescriptor.h"

#include <fmt/format.h>

#include <array>
#include <system_error>

namespace Engine::Files {
namespace {

namespace fs = std::filesystem;

constexpr mode_t DefaultMode = 0666;
constexpr mode_t OwnerOnlyMode = 0600;
constexpr std::size_t ReadChunkBytes = 16 * 1024;

std::error_code WriteToDisk(const fs::path& path, std::string_view bytes, Access access) {
    // A leftover of a killed run is never reused: it may be a link, or open to more people than asked for.
    ::unlink(path.c_str());
    const FileDescriptor file(path, O_WRONLY | O_CREAT | O_EXCL,
                              access == Access::OwnerOnly ? OwnerOnlyMode : DefaultMode);
    if (!file.IsOpen())
        return FileDescriptor::LastError();

    while (!bytes.empty()) {
        const ssize_t written = ::write(file.Number(), bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return FileDescriptor::LastError();
    }
    return ::fsync(file.Number()) == 0 ? std::error_code() : FileDescriptor::LastError();
}

/// Makes a rename outlast a power cut. Not every file system can, and the file is in place either way.
void SyncFolder(const fs::path& path) {
    if (const FileDescriptor folder(path, O_RDONLY | O_DIRECTORY); folder.IsOpen())
        ::fsync(folder.Number());
}

/// The steps, in this order: write the new bytes beside the file and sync them, move the file to `previous` if asked,
/// move the new bytes into its place, and sync the folder.
std::error_code ReplaceInSteps(const fs::path& file, std::string_view bytes, Access access, const fs::path* previous) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        return error;

    const fs::path temporary = fs::path(file) += ".tmp";
    error = WriteToDisk(temporary, bytes, access);
    // The previous copy is worth less than the save: where it cannot be replaced, the older one stays.
    if (!error && previous)
        ::rename(file.c_str(), previous->c_str());
    if (!error)
        fs::rename(temporary, file, error);
    if (error) {
        ::unlink(temporary.c_str());
        return error;
    }
    SyncFolder(folder);
    return {};
}

} // namespace

std::optional<std::string> Read(const fs::path& file) {
    std::error_code ignored;
    return Read(file, ignored);
}

std::optional<std::string> Read(const fs::path& file, std::error_code& error) {
    error.clear();
    const FileDescriptor source(file, O_RDONLY);
    if (!source.IsOpen()) {
        error = FileDescriptor::LastError();
        return std::nullopt;
    }

    std::string bytes;
    std::array<char, ReadChunkBytes> chunk;
    while (const ssize_t count = ::read(source.Number(), chunk.data(), chunk.size())) {
        if (count > 0) {
            bytes.append(chunk.data(), static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            error = FileDescriptor::LastError();
            return std::nullopt;
        }
    }
    return bytes;
}

std::string ReadAllText(const fs::path& file) {
    std::error_code error;
    auto bytes = Read(file, error);
    if (!bytes)
        throw std::system_error(error, "Cannot read " + file.string());
    return std::move(*bytes);
}

std::error_code Replace(const fs::path& file, std::string_view bytes, Access access) {
    return ReplaceInSteps(file, bytes, access, nullptr);
}

std::error_code ReplaceKeepingPrevious(const fs::path& file, std::string_view bytes, const fs::path& previous) {
    return ReplaceInSteps(file, bytes, Access::Default, &previous);
}

fs::path AsidePath(const fs::path& file) {
    for (int number = 1;; ++number) {
        fs::path candidate = fs::path(file) += fmt::format(".damaged-{}", number);
        if (std::error_code ignored; !fs::exists(fs::symlink_status(candidate, ignored)))
            return candidate;
    }
}

} // namespace Engine::Files
