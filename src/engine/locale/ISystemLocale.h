#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Engine {

struct InstalledFont {
    std::string name;
    std::filesystem::path file;
};

/// What the device knows about its owner's language, and the fonts that it has for writing it.
class ISystemLocale {
public:
    virtual ~ISystemLocale() = default;

    /// An ISO 639 code, with the region where there is one: "pl", "zh_TW". Empty if the device does not say.
    virtual std::string Language() const = 0;
    virtual std::vector<InstalledFont> InstalledFonts() const = 0;
};

} // namespace Engine
