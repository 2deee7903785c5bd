#include "platform/local/JsonLinesFile.h"

#include "engine/base/Log.h"

#include <fstream>
#include <utility>

namespace Platform {

JsonLinesFile::JsonLinesFile(std::filesystem::path file, std::uintmax_t sizeLimit)
    : file(std::move(file)), sizeLimit(sizeLimit) {}

void JsonLinesFile::Append(std::string_view json) {
    if (!TryAppend(json) && !std::exchange(warned, true))
        Engine::Log::Warning("Cannot write to {}.", file.string());
}

bool JsonLinesFile::TryAppend(std::string_view json) const {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) {
        std::filesystem::create_directories(file.parent_path(), error);
    } else if (size + json.size() + 1 > sizeLimit) {
        std::filesystem::rename(file, file.string() + ".old", error);
        if (error)
            return false;
    }
    std::ofstream stream(file, std::ios::app | std::ios::binary);
    stream << json << '\n' << std::flush;
    return stream.good();
}

} // namespace Platform
