/*
 * Loads one language at a time and answers text lookups from it. A choice of language flows from
 * ChosenLanguage through SwitchTo to LoadLang, which reads the resource into localizedStrings and
 * changes the fonts if the resource is another one. The methods share a single State, reached
 * through Current, whose first call runs Init. Init needs its order: settings, keepers, the
 * remembered language, and only then the switch. Labels are not told of a switch until
 * ForceRefreshLabels is called.
 */
#include "localization/LocalizationManager.h"

#include "engine/storage/Preferences.h"
#include "localization/LocalizationSource.h"
#include "localization/LocalizationUtils.h"
#include "localization/fonts/FontSearch.h"
#include "localization/labels/LabelInterfaces.h"
#include "utility/Prelude.h"

#include <algorithm>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>

namespace Havlo::Localization {
namespace {

/// Lets a map be searched with a view, without making a string of it.
struct IdHash : std::hash<std::string_view> {
    using is_transparent = void;
};

template <class T>
using ById = std::unordered_map<std::string, T, IdHash, std::equal_to<>>;

struct State {
    std::string currentLangId{LocalizationManager::DefaultLangId};
    /// The language that is remembered between runs. Empty lets the settings decide.
    std::string appLanguageId;
    std::optional<LocalizationSettings> settings;
    std::optional<LanguageResource> langResource;
    std::string langResourceName;
    // Copies that outlive langResource, so texts are still found after a resource was dropped and
    // no new one could be loaded.
    ById<LocalizedText> localizedStrings;
    /// What stands in for each missing id that has been asked for.
    ById<std::string> standIns;
    std::optional<FontAsset> currentFont;
    std::map<std::string, std::unique_ptr<Support::CustomFontKeeper>, std::less<>> customFontKeepers;
    bool used = false;
    bool initialized = false;
};

const AppWide<State> appState;

/// The first use runs `Init`, whose own calls come back through here.
State& Current() {
    // The flag is set before Init runs, so nested calls get the state at once instead of starting
    // Init again.
    if (!std::exchange(appState->used, true))
        Guarded(LocalizationManager::Init);
    return *appState;
}

const ILocalizationSource& Source() {
    Application& app = Application::Current();
    // Init reads the settings on first use, so a source other than the files has to be provided
    // before that.
    if (const auto* given = app.FindService<ILocalizationSource>())
        return *given;
    return app.Provide<ILocalizationSource>(std::make_unique<LocalizationFiles>(app.ResourceFolder()));
}

/// Tools that keep no preferences can still translate.
Preferences* FindPreferences() {
    return Application::Current().FindService<Preferences>();
}

bool ShowsMissingIds() {
    return Current().settings && Current().settings->showIdForMissingId;
}

const std::string& StandInFor(std::string_view id) {
    const auto [standIn, isNew] = Current().standIns.try_emplace(std::string(id), LocalizationManager::MissingId(id));
    if (isNew && !ShowsMissingIds())
        Log::Error("{}There is no text \"{}\"", LocalizationManager::GetTag(), id);
    return standIn->second;
}

std::string ChosenLanguage() {
    const State& state = Current();
    // The remembered language goes first, then the system's or the settings' own, by
    // languageSource. With nothing remembered, App and "pl" give "pl". The result need not be a
    // defined language, as SwitchTo checks that.
    if (!state.appLanguageId.empty())
        return state.appLanguageId;
    if (!state.settings || state.settings->languageSource == LocalizationSettings::LanguageSource::System)
        return LocalizationManager::SystemLangId();
    return state.settings->appLanguageId.empty() ? std::string(LocalizationManager::DefaultLangId)
                                                 : state.settings->appLanguageId;
}

void Remember(std::string_view langId) {
    Current().appLanguageId = langId;
    // Saved here as well, since SwitchTo returns before its own Save if it finds no defined
    // language. An empty langId forgets the choice.
    LocalizationManager::Save();
    LocalizationManager::RefreshLang();
}

} // namespace

const std::string& LocalizationManager::GetText(std::string_view id) {
    const LocalizedText* entry = Get(id);
    return entry ? entry->text : StandInFor(id);
}

std::string LocalizationManager::GetText(std::string_view id, std::span<const FormatArgument> args) {
    const LocalizedText* entry = Get(id);
    if (!entry)
        return StandInFor(id);
    if (std::optional<std::string> text = CompositeFormat(entry->text, args))
        return std::move(*text);
    Log::Error("{}The text \"{}\" cannot be filled with {} arguments", GetTag(), id, args.size());
    return std::string(InvalidFormatPlaceholder);
}

const LocalizedText* LocalizationManager::Get(std::string_view id) {
    const auto& texts = Current().localizedStrings;
    const auto entry = texts.find(id);
    return entry != texts.end() ? &entry->second : nullptr;
}

std::string LocalizationManager::MissingId(std::string_view id) {
    return std::string(ShowsMissingIds() ? id : NoStringPlaceholder);
}

void LocalizationManager::SwitchTo(std::string_view langId) {
    // An undefined id becomes "en". If that is undefined too, or there are no settings, the
    // current language stays.
    const std::string_view defined = HasLanguage(langId) ? langId : DefaultLangId;
    if (!HasLanguage(defined))
        return;
    LoadLang(defined);
    // This stores the remembered language again, not the one just loaded.
    Save();
}

void LocalizationManager::ForceLanguage(std::string_view langId) {
    if (HasLanguage(langId))
        Remember(langId);
}

void LocalizationManager::ClearForcedLanguage() {
    Remember({});
}

void LocalizationManager::RefreshLang() {
    SwitchTo(ChosenLanguage());
}

void LocalizationManager::ForceRefreshLabels() {
    for (IFontLabel* label : LocalizationUtils::GetAllSceneFontLabels())
        label->Refresh();
}

bool LocalizationManager::HasLanguage(std::string_view langId) {
    return Current().settings && Current().settings->HasLanguage(langId);
}

std::vector<std::string> LocalizationManager::GetAllDefinedLanguages() {
    return Current().settings ? Current().settings->AllDefinedLanguages() : std::vector<std::string>{};
}

const std::string& LocalizationManager::CurrentLangId() {
    return Current().currentLangId;
}

std::string LocalizationManager::SystemLangId() {
    return LocalizationUtils::GetSystemLanguageId(DefaultLangId);
}

bool LocalizationManager::ForceEnglish() {
    // True only for a remembered "en": English that came from the system or the settings does not
    // count.
    return Current().appLanguageId == DefaultLangId;
}

void LocalizationManager::SetForceEnglish(bool force) {
    if (force != ForceEnglish())
        Remember(force ? DefaultLangId : std::string_view());
}

const std::optional<FontAsset>& LocalizationManager::CurrentFont() {
    return Current().currentFont;
}

void LocalizationManager::SetCurrentFont(std::optional<FontAsset> font) {
    Current().currentFont = std::move(font);
}

Support::CustomFontKeeper* LocalizationManager::GetFontKeeper(std::string_view name) {
    const auto& keepers = Current().customFontKeepers;
    const auto keeper = keepers.find(name);
    return keeper != keepers.end() ? keeper->second.get() : nullptr;
}

void LocalizationManager::Init() {
    // If Init is itself the first call, this line runs a nested Init, and once that has succeeded
    // the check below ends the outer one.
    State& state = Current();
    if (state.initialized)
        return;
    state.settings = Source().LoadSettings(SettingsPath);
    // Leaves initialized false, so a later direct call tries again.
    if (!state.settings)
        return;

    for (const std::string& className : state.settings->customKeepers) {
        if (auto keeper = Support::CustomFontKeeper::Create(className)) {
            const std::string name(keeper->Name());
            state.customFontKeepers[name] = std::move(keeper);
        }
    }
    // RefreshLang saves appLanguageId, so the stored value has to be read first, or an empty one
    // would overwrite it. The keepers above must exist by then too, as loading a language has them
    // load their fonts.
    Load();
    RefreshLang();
    state.initialized = true;
}

void LocalizationManager::Load() {
    State& state = Current();
    Preferences* preferences = FindPreferences();
    if (!preferences)
        return;
    // A flag of 1 turns into a remembered "en", which replaces the stored language and is read
    // back below. Deleting the key keeps it from overriding a later choice.
    if (preferences->GetInt(ForcedPrefsKey) == 1) {
        preferences->DeleteKey(ForcedPrefsKey);
        preferences->SetString(PrefsKey, std::string(DefaultLangId));
    }
    state.appLanguageId = preferences->GetString(PrefsKey);
}

void LocalizationManager::Save() {
    // Without preferences a choice lasts for this run only.
    if (Preferences* preferences = FindPreferences()) {
        preferences->SetString(PrefsKey, Current().appLanguageId);
        preferences->Save();
    }
}

void LocalizationManager::LoadLang(std::string_view langId) {
    State& state = Current();
    state.currentLangId = langId;
    // Languages that share a resource share its fonts, so these are kept. Two languages without a
    // resourceId both use langres-main, and switching between them changes currentLangId but no
    // font.
    if (EnsureCurrentLanguageResource(GetLanguageResourceName(state.currentLangId)) == LanguageLoadResult::StayedSame)
        return;
    // Has to come before loading, as it also clears currentFont.
    UnloadAllFonts();
    LoadAllFonts(state.langResource);
}

std::string LocalizationManager::GetLanguageResourceName(std::string_view langId) {
    const auto& settings = Current().settings;
    const auto name = settings ? settings->GetLanguageResourceName(langId) : std::nullopt;
    // Covers missing settings, an unknown language and one without a resourceId.
    return name.value_or(std::string(DefaultLangResourceName));
}

LocalizationManager::LanguageLoadResult
LocalizationManager::EnsureCurrentLanguageResource(std::string_view resourceName) {
    const std::string assetName = fmt::format("{}{}", LangResourceNamePrefix, resourceName);
    const bool isLoaded = Current().langResource && Current().langResourceName == assetName;
    if (!isLoaded)
        UnloadLanguageResource();
    // The texts are read again even if the resource stays the same, so pointers from Get and
    // references from GetText may end with any switch.
    LoadLanguageResource(assetName);
    return isLoaded ? LanguageLoadResult::StayedSame : LanguageLoadResult::LoadedNew;
}

bool LocalizationManager::LoadLanguageResource(std::string_view assetName) {
    State& state = Current();
    state.langResource = Source().LoadLanguage(fmt::format("{}/{}", TranslationsPath, assetName));
    // Returning before the clear below is what keeps the old texts when nothing was loaded.
    if (!state.langResource)
        return false;
    state.langResourceName = assetName;
    state.localizedStrings.clear();
    // Of two entries with the same id, the later one wins.
    for (const LocalizedText& entry : state.langResource->localizedStrings)
        state.localizedStrings.insert_or_assign(entry.id, entry);
    return true;
}

void LocalizationManager::UnloadLanguageResource() {
    Current().langResource.reset();
}

void LocalizationManager::LoadAllFonts(const std::optional<LanguageResource>& resource) {
    if (!resource)
        return;
    LoadFont(*resource);
    LoadCustomFonts(*resource);
}

bool LocalizationManager::LoadFont(std::string_view name) {
    State& state = Current();
    const std::optional<FontAsset> font = state.settings ? FontSearch::Named(name, *state.settings) : std::nullopt;
    if (!font)
        return false;
    if (state.settings->fontMaterials)
        state.settings->fontMaterials->SetFontTexture(*font);
    state.currentFont = font;
    return true;
}

void LocalizationManager::LoadCustomFonts(const LanguageResource& resource) {
    const auto& settings = Current().settings;
    if (!settings)
        return;
    for (const LanguageResource::CustomFontName& wanted : resource.customFontNames) {
        // Both names must match, as a keeper may have several fonts, and the first match gives the
        // path. A pair that lacks a keeper or a locator is passed over.
        const auto locator = std::ranges::find_if(settings->customFonts, [&wanted](const auto& candidate) {
            return candidate.keeperName == wanted.keeperName && candidate.fontName == wanted.fontName;
        });
        Support::CustomFontKeeper* keeper = GetFontKeeper(wanted.keeperName);
        if (keeper && locator != settings->customFonts.end())
            keeper->LoadFont(locator->fontPath);
    }
}

void LocalizationManager::UnloadAllFonts() {
    Current().currentFont.reset();
    // The keepers themselves stay, so pointers from GetFontKeeper remain good.
    for (const auto& [name, keeper] : Current().customFontKeepers)
        keeper->UnloadAllFonts();
}

} // namespace Havlo::Localization
