/*
 * Looks for a font by name in up to three steps, each taken only if the one before found nothing:
 * the shipped files, the device fonts that the settings describe under that name, and a short list
 * of common families. The last two need the locale service; without it only shipped fonts can be
 * found.
 */
#include "localization/fonts/FontSearch.h"

#include "engine/app/Application.h"
#include "engine/locale/ISystemLocale.h"
#include "localization/LocalizationSettings.h"

#include <algorithm>
#include <array>
#include <span>

namespace Havlo::Localization::FontSearch {
namespace {

using Engine::InstalledFont;

constexpr std::array<std::string_view, 3> CommonFonts{"Roboto", "SF", "Arial"};
constexpr int CommonFontSize = 60;

std::optional<FontAsset> Shipped(std::string_view name, const LocalizationSettings& settings) {
    // The name is compared with the file name without folder or extension: `Title` finds
    // `fonts/Title.ttf`. A listed file that is not on disk gives none, and `Named` goes on to the
    // device.
    const auto path = std::ranges::find_if(
        settings.fonts, [name](const std::string& file) { return std::filesystem::path(file).stem() == name; });
    return path != settings.fonts.end() ? ShippedAt(*path) : std::nullopt;
}

std::optional<FontAsset> Located(const LocalizationSettings::OSFontDefinition& definition,
                                 std::span<const InstalledFont> installed) {
    // Locators are tried in order, so an earlier one wins wherever its font stands in the
    // installed list.
    for (const auto& locator : definition.locators) {
        const auto font = std::ranges::find_if(installed, [&locator](const InstalledFont& candidate) {
            // Each part must occur somewhere in the name, in the same case; a locator without
            // parts takes the first installed font.
            return std::ranges::all_of(locator.requiredNameParts, [&candidate](const std::string& part) {
                return candidate.name.find(part) != std::string::npos;
            });
        });
        if (font != installed.end())
            return FontAsset{font->name, font->file, definition.size};
    }
    return std::nullopt;
}

std::optional<FontAsset> Common(std::span<const InstalledFont> installed) {
    for (const std::string_view family : CommonFonts) {
        const auto font = std::ranges::find_if(installed, [family](const InstalledFont& candidate) {
            // `Roboto` or `Roboto-Regular` will do, but not `Roboto-Bold`, which would turn all
            // text bold.
            return candidate.name == family || candidate.name == std::string(family) + "-Regular";
        });
        if (font != installed.end())
            return FontAsset{font->name, font->file, CommonFontSize};
    }
    return std::nullopt;
}

} // namespace

std::optional<FontAsset> ShippedAt(std::string_view path) {
    const std::filesystem::path file = Engine::Application::Current().ResourceFolder() / path;
    if (!std::filesystem::is_regular_file(file))
        return std::nullopt;
    return FontAsset{file.stem(), file};
}

std::optional<FontAsset> Named(std::string_view name, const LocalizationSettings& settings) {
    if (auto shipped = Shipped(name, settings))
        return shipped;

    const auto* locale = Engine::Application::Current().FindService<Engine::ISystemLocale>();
    if (!locale)
        return std::nullopt;
    const std::vector<InstalledFont> installed = locale->InstalledFonts();

    const auto definition = std::ranges::find(settings.osFonts, name, &LocalizationSettings::OSFontDefinition::name);
    if (definition != settings.osFonts.end()) {
        if (auto located = Located(*definition, installed))
            return located;
    }
    return Common(installed);
}

} // namespace Havlo::Localization::FontSearch
