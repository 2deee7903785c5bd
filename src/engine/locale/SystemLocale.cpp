/*
 * Reads the preferred language from SDL, and finds fonts by walking a fixed list of folders.
 */
#include "engine/locale/SystemLocale.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <memory>
#include <system_error>

namespace Engine {
namespace {

constexpr std::array FontFolders{"/usr/share/fonts", "/usr/local/share/fonts", "/system/fonts"};

bool IsFontFile(const std::filesystem::path& file) {
    return file.extension() == ".ttf" || file.extension() == ".otf" || file.extension() == ".ttc";
}

} // namespace

std::string SystemLocale::Language() const {
    // SDL hands over a list in order of preference, which must be released with `SDL_free`. Only
    // its first entry is read, and null means that nothing is known.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> preferred(SDL_GetPreferredLocales(), SDL_free);
    if (!preferred || !preferred->language)
        return {};
    return preferred->country ? fmt::format("{}_{}", preferred->language, preferred->country) : preferred->language;
}

std::vector<InstalledFont> SystemLocale::InstalledFonts() const {
    namespace fs = std::filesystem;
    std::vector<InstalledFont> fonts;
    for (const char* folder : FontFolders) {
        // With an error code, a folder that cannot be opened gives an empty walk instead of an
        // exception.
        std::error_code absent;
        for (const auto& entry :
             fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, absent)) {
            if (IsFontFile(entry.path()))
                fonts.push_back({entry.path().stem(), entry.path()});
        }
    }
    // Folders are walked in no set order, so sorting by name keeps the list steady.
    std::ranges::sort(fonts, {}, &InstalledFont::name);
    return fonts;
}

} // namespace Engine
