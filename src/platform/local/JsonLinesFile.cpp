/*
 * Appends lines through plain POSIX calls, opening and closing the file for each one. Append
 * prepares the folder and handles the warning, while TryAppend checks the size, renames a full
 * file and writes.
 */
#include "platform/local/JsonLinesFile.h"

#include "engine/base/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <utility>

namespace Platform {
namespace {

bool Write(int descriptor, std::string_view bytes) {
    return ::write(descriptor, bytes.data(), bytes.size()) == std::ssize(bytes);
}

} // namespace

// The parameter has been moved from by the time the old name is built, hence the member, which is
// declared first and so is ready.
JsonLinesFile::JsonLinesFile(std::filesystem::path file, std::uintmax_t sizeLimit)
    : file(std::move(file)), oldFile(this->file.string() + ".old"), sizeLimit(sizeLimit) {}

void JsonLinesFile::Append(std::string_view json) {
    std::error_code seenWhenWriting;
    std::filesystem::create_directories(file.parent_path(), seenWhenWriting);
    if (!TryAppend(json) && !std::exchange(warned, true))
        Engine::Log::Warning("Cannot write to {}.", file.string());
}

bool JsonLinesFile::TryAppend(std::string_view json) const {
    struct stat status{};
    // The 1 is the newline. With a limit of 100, a file of 90 bytes still takes a line of 9, but
    // is renamed before one of 10. A file that does not exist yet is not full.
    const bool isFull =
        ::stat(file.c_str(), &status) == 0 && static_cast<std::uintmax_t>(status.st_size) + json.size() + 1 > sizeLimit;
    if (isFull && std::rename(file.c_str(), oldFile.c_str()) != 0)
        return false;

    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return false;
    const bool written = Write(descriptor, json) && Write(descriptor, "\n");
    return ::close(descriptor) == 0 && written;
}

} // namespace Platform
