#pragma once

#include "core/SingleInstance.h"
#include "data/save/GameDataSO.h"

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Kestrun {

/// Owns the live save document for the whole run: loads it at start-up, and writes it whole to the preference store
/// when asked. Nothing is written on pause or quit, but both wait for the store to finish writing. Once `Initialize`
/// has run, every record keeps its address.
class GameData final : public Core::SingleInstance<GameData> {
public:
    static constexpr std::string_view PrefsKey = "game_data";
    /// In game time.
    static constexpr float InvokeSaveDelay = 3.f;

    /// The document has been handed to the store, which puts it on the disk in the background.
    static inline AppEvent<> OnLocalSaveFinished;

    /// Loads the stored save, else the legacy file, else starts a new one; then migrates it and stores the outcome in
    /// a single flush. Whatever cannot be read is kept aside. Call it once, before the managers' `Init`.
    void Initialize();
    bool IsInitialized() const { return initialized; }

    /// Writes the document now. It does nothing before `Initialize` has finished, or once a cloud save is waiting.
    static void Save();
    /// Writes it after a short delay, which absorbs further requests.
    static void InvokeSave();

    /// While one lives, `Save` only notes that it was asked for, and the last to go saves once if it was: for an
    /// operation that changes several records, each of which saves on its own, such as paying for a chest and
    /// granting what it holds. The balances are announced as they change, before that save.
    class [[nodiscard]] OneSave {
    public:
        OneSave();
        OneSave(const OneSave&) = delete;
        OneSave& operator=(const OneSave&) = delete;
        ~OneSave();
    };

    static GameDataSO& Document() { return Instance()->document; }
    static Kestrun::AccountData& AccountData() { return Document().accountData; }
    static Kestrun::BattleData& BattleData() { return Document().battleData; }
    static std::deque<HeroData>& HeroesData() { return Document().heroesData; }
    static std::deque<DieData>& DiceData() { return Document().diceData; }
    static Kestrun::SettingsData& SettingsData() { return Document().settingsData; }
    static Kestrun::TutorialData& TutorialData() { return Document().tutorialData; }
    static Kestrun::SpecialOffersData& SpecialOffersData() { return AccountData().SpecialOffersData(); }

    /// These append the record when it is missing, and throw `std::out_of_range` if the content lacks the id too.
    static HeroData& GetHeroData(HeroID heroID);
    static DieData& GetDieData(int dieID);
    /// Appends a record for the hero, unless there is one.
    static void AddHeroData(const ContentHeroes::ParsedHero& hero);

    static std::string GetDataNameForCloud() { return std::string(PrefsKey); }
    static std::string GetDataForCloud() { return Document().Serialize(); }
    /// Stores a downloaded save for the next start, and from then on protects it from this run's saves: the caller
    /// quits. False, with nothing changed, when the text is no readable save or cannot be stored.
    [[nodiscard]] static bool SetDataFromCloud(std::string text);

    /// Deletes the save and every other preference, and quits.
    static void ClearGameData();

    static bool SaveExists() { return PrefsGameDataExists() || SaveFileExists(); }
    static bool PrefsGameDataExists();
    /// None when the stored text is missing or unreadable.
    static std::optional<GameDataSO> LoadGameDataFromPrefs();
    /// Hands the document to the store; false when an accepted cloud save keeps the store from taking it. Whether it
    /// reached the disk, `Preferences::WaitUntilWritten` tells.
    static bool SaveGameDataToPrefs(const GameDataSO& data);
    /// These also hand back the text that was read or written.
    static std::optional<GameDataSO> LoadGameDataFromPrefs(std::string& text);
    static bool SaveGameDataToPrefs(const GameDataSO& data, std::string& text);

    /// The legacy save file, which early releases wrote in place of the preference key.
    static std::filesystem::path SaveFilePath();
    static bool SaveFileExists();
    static std::optional<GameDataSO> LoadGameDataFromFile();
    static bool SaveGameDataToFile(const GameDataSO& data);

private:
    void OnAwake() override;

    GameDataSO document;
    bool initialized = false;
    bool isSavePending = false;
    /// How many `OneSave` live, and whether a save was asked for meanwhile.
    int savesHeld = 0;
    bool isSaveHeld = false;
    /// The store holds what the next start must find, and the live document may no longer replace it.
    bool isSuperseded = false;
    /// The length of the last text that was saved.
    std::size_t textBytes = 0;
};

} // namespace Kestrun
