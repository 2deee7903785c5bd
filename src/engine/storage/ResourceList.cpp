/*
 * Reads the folder's list line by line and stops at the first name that has no regular file behind
 * it, throwing a message with its path.
 */
#include "engine/storage/ResourceList.h"

#include "engine/storage/Files.h"

#include <fmt/format.h>

#include <sstream>
#include <stdexcept>
#include <string>

namespace Engine {
namespace {

constexpr const char* ListName = "files.txt";

[[noreturn]] void ThrowMissing(const std::filesystem::path& file) {
    throw std::runtime_error(fmt::format("One of the game's resources is missing: {}", file.string()));
}

} // namespace

void RequireListedResources(const std::filesystem::path& resourceFolder) {
    const auto list = Files::Read(resourceFolder / ListName);
    if (!list)
        ThrowMissing(resourceFolder / ListName);

    std::istringstream lines(*list);
    for (std::string name; std::getline(lines, name);) {
        // With the error code, a lookup that fails counts as missing instead of throwing a
        // `filesystem_error`.
        if (std::error_code ignored; !std::filesystem::is_regular_file(resourceFolder / name, ignored))
            ThrowMissing(resourceFolder / name);
    }
}

} // namespace Engine
