/*
 * Finds the user's data folder through SDL, and claims a folder with an exclusive `flock` on a
 * file in it, held for as long as the descriptor stays open.
 */
#include "engine/storage/DataFolder.h"

#include "engine/storage/FileDescriptor.h"

#include <SDL.h>
#include <fmt/format.h>
#include <sys/file.h>

#include <stdexcept>

namespace Engine {
namespace {

constexpr const char* LockFileName = "lock";
constexpr mode_t LockFileMode = 0666;

[[noreturn]] void ThrowUnwritable(const std::filesystem::path& folder, std::error_code error) {
    throw std::runtime_error(fmt::format("Cannot write to the data folder {}: {}", folder.string(), error.message()));
}

} // namespace

std::filesystem::path DefaultDataFolder(const std::string& applicationName) {
    // SDL allocates this string, so `SDL_free` has to release it.
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", applicationName.c_str()), SDL_free);
    if (!path)
        throw std::runtime_error(fmt::format("Cannot find a folder for the saved game: {}", SDL_GetError()));
    return path.get();
}

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        ThrowUnwritable(folder, error);

    file = std::make_unique<FileDescriptor>(folder / LockFileName, O_RDWR | O_CREAT, LockFileMode);
    // An existing lock file may open although the folder takes no new files, which saving needs,
    // so the folder is checked too.
    if (!file->IsOpen() || ::access(folder.c_str(), W_OK) != 0)
        ThrowUnwritable(folder, FileDescriptor::LastError());

    // A file system without locks fails in other ways, and is no reason to refuse the only copy.
    if (::flock(file->Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw std::runtime_error(
            fmt::format("Another copy of the game is already running on the data folder {}", folder.string()));
}

// Defined here because `FileDescriptor` is incomplete in the header, and `unique_ptr` needs the
// whole type to delete it.
DataFolderLock::~DataFolderLock() = default;

} // namespace Engine
