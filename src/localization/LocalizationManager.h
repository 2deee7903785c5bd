#pragma once

#include "localization/LanguageResource.h"
#include "localization/fonts/CustomFontKeeper.h"
#include "utility/text/CompositeFormat.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Havlo::Localization {

/// Turns translation ids into the texts of the current language, and supplies the fonts that suit it. It sets itself
/// up on first use. Most callers need only `Translate`, below.
class LocalizationManager {
public:
    enum class LanguageLoadResult { None = 0, StayedSame = 1, LoadedNew = 2, Error = 3 };

    static constexpr std::string_view PrefsKey = "Lang";
    static constexpr std::string_view ForcedPrefsKey = "ForcedEn";
    static constexpr std::string_view DefaultLangId = "en";
    static constexpr std::string_view DefaultLangResourceName = "main";
    static constexpr std::string_view TranslationsPath = "Languages";
    static constexpr std::string_view SettingsPath = "LocalizationSettings";
    static constexpr std::string_view LangResourceNamePrefix = "langres-";
    static constexpr std::string_view NoStringPlaceholder = "#ARGH";
    static constexpr std::string_view InvalidFormatPlaceholder = "#FOARGH";

    LocalizationManager() = delete;

    // Texts

    /// The text as stored, good until the next language loads. A missing id is logged and gives `MissingId(id)`.
    static const std::string& GetText(std::string_view id);
    /// With its placeholders filled. A text that does not fit the arguments is logged and gives "#FOARGH".
    static std::string GetText(std::string_view id, std::span<const FormatArgument> args);
    /// This and the next two only ask, and log nothing.
    static const LocalizedText* Get(std::string_view id);
    static bool Has(std::string_view id) { return Get(id) != nullptr; }
    static std::string MissingId(std::string_view id);

    // Choosing the language

    /// For this run only. An undefined language gives English. Labels follow on `ForceRefreshLabels`.
    static void SwitchTo(std::string_view langId);
    /// Switches to a defined language, and remembers it for later runs.
    static void ForceLanguage(std::string_view langId);
    static void ClearForcedLanguage();
    /// Switches to the remembered language, or without one to that which the settings choose.
    static void RefreshLang();
    static void ForceRefreshLabels();

    static bool HasLanguage(std::string_view langId);
    static std::vector<std::string> GetAllDefinedLanguages();
    static const std::string& CurrentLangId();
    static std::string SystemLangId();
    static bool ForceEnglish();
    /// Switching it off forgets a remembered English, and leaves any other choice alone.
    static void SetForceEnglish(bool force);

    // Fonts

    /// The font of plain-text labels.
    static const std::optional<FontAsset>& CurrentFont();
    static void SetCurrentFont(std::optional<FontAsset> font);
    static Support::CustomFontKeeper* GetFontKeeper(std::string_view name);

    /// Throws `std::bad_cast` if the keeper of that name is not a T.
    template <class T>
    static T* GetFontKeeper(std::string_view name) {
        Support::CustomFontKeeper* keeper = GetFontKeeper(name);
        return keeper ? &dynamic_cast<T&>(*keeper) : nullptr;
    }

    // The steps that the calls above are made of

    static void Init();
    static void Load();
    static void Save();
    static void LoadLang(std::string_view langId);
    static std::string GetLanguageResourceName(std::string_view langId);
    static LanguageLoadResult EnsureCurrentLanguageResource(std::string_view resourceName);
    /// If there is no such resource, the texts stay as they were.
    static bool LoadLanguageResource(std::string_view assetName);
    static void UnloadLanguageResource();
    static void LoadAllFonts(const std::optional<LanguageResource>& resource);
    static bool LoadFont(const LanguageResource& resource) { return LoadFont(resource.fontName); }
    static bool LoadFont(std::string_view name);
    static void LoadCustomFonts(const LanguageResource& resource);
    static void UnloadAllFonts();

    static std::string_view GetTag() { return "[LocalizationManager] "; }
};

/// The text of an id in the current language: `Translate("shop_title")`, `Translate("level_of", level, name)`.
template <class... Args>
std::string Translate(std::string_view id, const Args&... args) {
    if constexpr (sizeof...(Args) == 0)
        return LocalizationManager::GetText(id);
    else
        return LocalizationManager::GetText(id, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(args)...});
}

/// For a text that need not have a translation.
inline std::string TranslateOr(std::string_view id, std::string_view fallback) {
    return !id.empty() && LocalizationManager::Has(id) ? Translate(id) : std::string(fallback);
}

} // namespace Havlo::Localization

namespace Content {
using Havlo::Localization::LocalizationManager;
using Havlo::Localization::Translate;
using Havlo::Localization::TranslateOr;
} // namespace Content

namespace Kestrun {
using Havlo::Localization::LocalizationManager;
using Havlo::Localization::Translate;
using Havlo::Localization::TranslateOr;
} // namespace Kestrun
