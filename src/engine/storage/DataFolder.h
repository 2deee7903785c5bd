#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace Engine {

class FileDescriptor;

/// Where this system keeps the current user's data of an application. Throws `std::runtime_error` if it has no such
/// place.
std::filesystem::path DefaultDataFolder(const std::string& applicationName);

/// Claims a data folder for as long as it lives, so that two copies of the game never overwrite each other's saves.
/// The claim ends with the process, however that ends.
class DataFolderLock {
public:
    /// Makes the folder if need be. Throws `std::runtime_error`, with one line for the player, when the folder cannot
    /// be written or is already in use.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();

private:
    std::unique_ptr<FileDescriptor> file;
};

} // namespace Engine
