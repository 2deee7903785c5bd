#pragma once

#include "localization/fonts/LocalizationFontMaterials.h"
#include "utility/EnumNames.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Havlo::Localization {

/// Which languages there are, how one is chosen, and where their fonts are found.
struct LocalizationSettings {
    /// Where the language comes from when the player has chosen none.
    enum class LanguageSource { System = 0, App = 1 };
    friend constexpr auto EnumNames(LanguageSource) {
        return NameTable<LanguageSource>({{LanguageSource::System, "System"}, {LanguageSource::App, "App"}});
    }

    struct Language {
        std::string id;
        /// Several languages may share a resource.
        std::optional<std::string> resourceId;

        void Describe(Archive& archive);
    };

    /// Matches the installed fonts whose names contain all of its parts.
    struct OSFontLocator {
        std::vector<std::string> requiredNameParts;

        void Describe(Archive& archive);
    };

    struct OSFontDefinition {
        std::string name;
        int size = 0;
        /// The best first.
        std::vector<OSFontLocator> locators;

        void Describe(Archive& archive);
    };

    struct CustomFontLocator {
        std::string keeperName;
        std::string fontName;
        std::string fontPath;

        void Describe(Archive& archive);
    };

    /// For working without the texts: a missing id is shown as it is, and is no error.
    bool showIdForMissingId = false;
    std::vector<Language> languages = DefaultLanguages();
    LanguageSource languageSource = LanguageSource::System;
    std::string appLanguageId = "en";
    /// Paths within the resources. A font's name is that of its file, without the extension.
    std::vector<std::string> fonts;
    std::vector<OSFontDefinition> osFonts;
    std::optional<LocalizationFontMaterials> fontMaterials;
    std::vector<CustomFontLocator> customFonts;
    /// Class names, for `CustomFontKeeper::Create`.
    std::vector<std::string> customKeepers;
    std::vector<std::string> allDefinedLanguages;

    static std::vector<Language> DefaultLanguages();

    bool HasLanguage(std::string_view langId) const { return GetLanguage(langId) != nullptr; }
    const Language* GetLanguage(std::string_view langId) const;
    std::optional<std::string> GetLanguageResourceName(std::string_view langId) const;
    const std::vector<std::string>& AllDefinedLanguages();
    void RefreshAllDefinedLanguages();

    void Describe(Archive& archive);
};

} // namespace Havlo::Localization
