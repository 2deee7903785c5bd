/*
 * Answers which languages are defined and which resource each one uses, and names the stored
 * fields of the settings to an Archive. Lookups by id go through GetLanguage, a linear search.
 * AllDefinedLanguages instead serves a list of ids derived from languages, which is rebuilt on
 * demand and is not stored.
 */
#include "localization/LocalizationSettings.h"

#include <algorithm>

namespace Havlo::Localization {

std::vector<LocalizationSettings::Language> LocalizationSettings::DefaultLanguages() {
    std::vector<Language> defaults;
    // Each language starts with a resource named after itself, so "pl" leads to langres-pl.
    for (const char* id :
         {"en", "pl", "es", "id", "th", "pt", "vi", "it", "fr", "zh-CHT", "de", "tr", "ja", "ko", "ru", "hu", "nl"})
        defaults.push_back({id, id});
    return defaults;
}

const LocalizationSettings::Language* LocalizationSettings::GetLanguage(std::string_view langId) const {
    // If an id occurs twice, the first entry counts. The pointer returned holds only while
    // languages is left unchanged.
    const auto language = std::ranges::find(languages, langId, &Language::id);
    return language != languages.end() ? &*language : nullptr;
}

std::optional<std::string> LocalizationSettings::GetLanguageResourceName(std::string_view langId) const {
    const Language* language = GetLanguage(langId);
    // Empty both for an unknown language and for one without a resource; LocalizationManager then
    // uses its default, "main".
    return language ? language->resourceId : std::nullopt;
}

const std::vector<std::string>& LocalizationSettings::AllDefinedLanguages() {
    // Only the counts are compared, so after renaming an entry in place, call
    // RefreshAllDefinedLanguages.
    if (allDefinedLanguages.size() != languages.size())
        RefreshAllDefinedLanguages();
    return allDefinedLanguages;
}

void LocalizationSettings::RefreshAllDefinedLanguages() {
    allDefinedLanguages.clear();
    for (const Language& language : languages)
        allDefinedLanguages.push_back(language.id);
}

void LocalizationSettings::Describe(Archive& archive) {
    archive.Field("showIdForMissingId", showIdForMissingId);
    archive.Field("languages", languages);
    archive.Field("languageSource", languageSource);
    archive.Field("appLanguageId", appLanguageId);
    archive.Field("fonts", fonts);
    archive.Field("osFonts", osFonts);
    archive.Field("fontMaterials", fontMaterials);
    archive.Field("customFonts", customFonts);
    archive.Field("customKeepers", customKeepers);
}

void LocalizationSettings::Language::Describe(Archive& archive) {
    archive.Field("id", id);
    archive.Field("resourceId", resourceId);
}

void LocalizationSettings::OSFontLocator::Describe(Archive& archive) {
    archive.Field("requiredNameParts", requiredNameParts);
}

void LocalizationSettings::OSFontDefinition::Describe(Archive& archive) {
    archive.Field("name", name);
    archive.Field("size", size);
    archive.Field("locators", locators);
}

void LocalizationSettings::CustomFontLocator::Describe(Archive& archive) {
    archive.Field("keeperName", keeperName);
    archive.Field("fontName", fontName);
    archive.Field("fontPath", fontPath);
}

} // namespace Havlo::Localization
