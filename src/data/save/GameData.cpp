#include "data/save/GameData.h"

#include "content/remote/RemoteConfig.h"
#include "data/save/GameDataBackwardsCompatibility.h"
#include "data/save/LegacySaveFormat.h"
#include "data/save/NewSave.h"
#include "data/save/PlayerSettings.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "utility/collections/Collections.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Kestrun {
namespace {

constexpr std::string_view LegacyFileName = "game_data.gs";

Preferences& Store() {
    return Service<Preferences>();
}

/// The copy is another key of the same store, so it reaches the disk in the very step that overwrites the original.
void KeepDamagedText(std::string text) {
    std::string key;
    int number = 0;
    do {
        key = fmt::format("{}.damaged-{}", GameData::PrefsKey, ++number);
    } while (Store().HasKey(key));
    Store().SetString(key, std::move(text));
    Log::Warning("The unreadable save is kept under the preference key \"{}\"", key);
}

/// Under its own name it would be deleted at the next start.
void KeepDamagedFile() {
    const auto file = GameData::SaveFilePath();
    const auto aside = Files::AsidePath(file);
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    Log::Warning("The unreadable save file is kept as {}", (error ? file : aside).string());
}

void DeleteLegacyFile() {
    std::error_code error;
    std::filesystem::remove(GameData::SaveFilePath(), error);
    if (error)
        Log::Warning("Cannot delete {}: {}", GameData::SaveFilePath().string(), error.message());
}

/// One save's text is about as long as the last one's. Made room for at once, a long text need not grow, which would
/// copy it over and over.
std::string WriteText(const GameDataSO& data, std::size_t& lastBytes) {
    std::string text = data.Serialize(lastBytes + lastBytes / 8);
    lastBytes = text.size();
    return text;
}

/// The store takes the text over, unless the live document may no longer replace what it holds.
bool StoreText(std::string text, bool isSuperseded) {
    if (isSuperseded)
        return false;
    Store().SetString(GameData::PrefsKey, std::move(text));
    Store().Save();
    GameData::OnLocalSaveFinished.Raise();
    return true;
}

/// A new player starts on the present schemes, and so is never migrated.
GameDataSO StartNewSave() {
    PlayerSettings::ExchangeDiceDistribution(RemoteConfig::DiceDistribution());
    PlayerSettings::ExchangeHeroesDistribution(RemoteConfig::HeroesDistribution());
    return BuildNewSave();
}

} // namespace

void GameData::Initialize() {
    std::string text;
    auto stored = LoadGameDataFromPrefs(text);
    if (!stored && PrefsGameDataExists())
        KeepDamagedText(std::move(text));
    if (!stored && SaveFileExists()) {
        stored = LoadGameDataFromFile();
        if (!stored)
            KeepDamagedFile();
    }

    document = stored ? std::move(*stored) : StartNewSave();
    document.ValidateData();
    GameDataBackwardsCompatibility::Ensure(document);
    initialized = true;

    if (SaveGameDataToPrefs(document) && stored && Store().WaitUntilWritten())
        DeleteLegacyFile();
}

void GameData::OnAwake() {
    // A phone may end a game in the background without a word. Nothing new is written then, but what the saves have
    // handed to the store has to reach the disk.
    lifetimeSubscriptions += Application::Current().OnPause.Subscribe([](bool paused) {
        if (paused)
            Store().WaitUntilWritten();
    });
}

void GameData::Save() {
    GameData& self = *Instance();
    // Meant: a delayed save that is already scheduled still runs.
    self.isSavePending = false;
    if (self.savesHeld > 0)
        self.isSaveHeld = true;
    else if (self.initialized)
        SaveGameDataToPrefs(self.document);
}

GameData::OneSave::OneSave() {
    ++Instance()->savesHeld;
}

GameData::OneSave::~OneSave() {
    const Ref<GameData>& self = Instance();
    if (self && --self->savesHeld == 0 && std::exchange(self->isSaveHeld, false))
        Save();
}

void GameData::InvokeSave() {
    GameData& self = *Instance();
    if (!std::exchange(self.isSavePending, true))
        self.CallLater(InvokeSaveDelay, Save);
}

HeroData& GameData::GetHeroData(HeroID heroID) {
    auto& heroes = HeroesData();
    if (auto* stored = FindBy(heroes, &HeroData::HeroID, heroID))
        return *stored;
    if (const auto* hero = ContentHeroes::Instance().GetHero(heroID))
        return heroes.emplace_back(*hero);
    throw std::out_of_range(fmt::format("Hero {} is not in the content", heroID));
}

DieData& GameData::GetDieData(int dieID) {
    auto& dice = DiceData();
    if (auto* stored = FindBy(dice, &DieData::DieID, dieID))
        return *stored;
    if (const auto* die = ContentDice::Instance().GetHeroDie(dieID))
        return dice.emplace_back(*die);
    throw std::out_of_range(fmt::format("Die {} is not in the content", dieID));
}

void GameData::AddHeroData(const ContentHeroes::ParsedHero& hero) {
    if (!FindBy(HeroesData(), &HeroData::HeroID, hero.heroID))
        HeroesData().emplace_back(hero);
}

bool GameData::SetDataFromCloud(std::string text) {
    if (!GameDataSO::Parse(text))
        return false;

    Preferences before = Store();
    Store().SetString(PrefsKey, std::move(text));
    Store().Save();
    if (!Store().WaitUntilWritten()) {
        Store() = std::move(before);
        return false;
    }
    Instance()->isSuperseded = true;
    return true;
}

void GameData::ClearGameData() {
    Instance()->isSuperseded = true;
    DeleteLegacyFile();
    Store().DeleteAll();
    Store().Save();
    Application::Current().Quit();
}

bool GameData::PrefsGameDataExists() {
    return Store().HasKey(PrefsKey);
}

std::optional<GameDataSO> GameData::LoadGameDataFromPrefs() {
    std::string text;
    return LoadGameDataFromPrefs(text);
}

std::optional<GameDataSO> GameData::LoadGameDataFromPrefs(std::string& text) {
    text = Store().GetString(PrefsKey);
    return PrefsGameDataExists() ? GameDataSO::Parse(text) : std::nullopt;
}

bool GameData::SaveGameDataToPrefs(const GameDataSO& data) {
    GameData& self = *Instance();
    return StoreText(WriteText(data, self.textBytes), self.isSuperseded);
}

bool GameData::SaveGameDataToPrefs(const GameDataSO& data, std::string& text) {
    GameData& self = *Instance();
    text = WriteText(data, self.textBytes);
    return StoreText(text, self.isSuperseded);
}

std::filesystem::path GameData::SaveFilePath() {
    return Application::Current().DataFolder() / LegacyFileName;
}

bool GameData::SaveFileExists() {
    std::error_code ignored;
    return std::filesystem::exists(SaveFilePath(), ignored);
}

std::optional<GameDataSO> GameData::LoadGameDataFromFile() {
    const auto text = LegacySaveFormat::Decode(Files::Read(SaveFilePath()).value_or(""));
    return text ? GameDataSO::Parse(*text) : std::nullopt;
}

bool GameData::SaveGameDataToFile(const GameDataSO& data) {
    if (const auto error = Files::Replace(SaveFilePath(), LegacySaveFormat::Encode(data.Serialize()))) {
        Log::Warning("Cannot save to {}: {}", SaveFilePath().string(), error.message());
        return false;
    }
    OnLocalSaveFinished.Raise();
    return true;
}

} // namespace Kestrun
