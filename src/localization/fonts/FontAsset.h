#pragma once

#include <filesystem>
#include <string>

namespace Havlo::Localization {

/// A font file chosen for a language. It is not opened until a label draws with it.
struct FontAsset {
    std::string name;
    std::filesystem::path file;
    /// The point size that a device font was asked for at; 0 for a shipped one.
    int size = 0;

    bool operator==(const FontAsset&) const = default;
};

} // namespace Havlo::Localization
