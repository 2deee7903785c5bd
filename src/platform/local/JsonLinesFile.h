#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace Platform {

/// A log of one JSON document a line that cannot fill the disk: a full file becomes "<file>.old", in place of the one
/// before, and a new one begins.
class JsonLinesFile {
public:
    static constexpr std::uintmax_t DefaultSizeLimit = 1024 * 1024;

    explicit JsonLinesFile(std::filesystem::path file, std::uintmax_t sizeLimit = DefaultSizeLimit);

    /// A line that cannot be written is dropped. Only the first such loss is logged.
    void Append(std::string_view json);
    /// Makes no folder, logs nothing and allocates nothing, so a signal handler may call it.
    bool TryAppend(std::string_view json) const;

private:
    std::filesystem::path file;
    std::filesystem::path oldFile;
    std::uintmax_t sizeLimit;
    bool warned = false;
};

} // namespace Platform
