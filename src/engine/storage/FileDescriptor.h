#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace Engine {

/// An open file of the operating system, closed with this object. Only the storage code needs it.
class FileDescriptor {
public:
    FileDescriptor(const std::filesystem::path& path, int flags, mode_t mode = 0)
        : number(::open(path.c_str(), flags | O_CLOEXEC, mode)) {}
    ~FileDescriptor() {
        if (IsOpen())
            ::close(number);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    bool IsOpen() const { return number >= 0; }
    int Number() const { return number; }

    /// Why the last system call failed.
    static std::error_code LastError() { return {errno, std::generic_category()}; }

private:
    int number;
};

} // namespace Engine
