#pragma once

#include "content/ContentWorld.h"
#include "core/Manager.h"
#include "data/campaign/GameResultData.h"
#include "data/rewards/Reward.h"

#include <optional>
#include <vector>

namespace Kestrun {

class Hero;
class WorldData;

/// The player's way through the worlds, and the bridge between the menus and a battle: the menus leave their selection
/// here, and the battle leaves its result. A completed level is one star, and only stars open worlds.
class BattleManager final : public Core::Manager<BattleManager> {
public:
    using GameResult = Kestrun::GameResult;

    Event<const GameResultData&> OnLevelCompleted;
    Event<const ContentWorld::ParsedEncounter&> OnEncounterCompleted;
    /// Never raised: a defeat is told by `GameFinished`.
    Event<> OnGameLost;
    /// Raised by the battle at its end.
    Event<GameResult> GameFinished;

    /// Opens whatever the save has earned under the present content.
    void Init() override;

    // Progress. A world or level that does not exist has no record, is locked and has no stars.

    int NumberOfWorlds() const;
    bool WorldExists(int worldID) const;
    bool IsWorldUnlocked(int worldID) const;
    bool IsLevelUnlocked(int worldID, int worldLevel) const;
    WorldData* GetWorldData(int worldID) const;
    LevelData* GetLevelData(int worldID, int worldLevel) const;
    LevelData* GetLevelData(const ContentWorld::ParsedLevel& level) const;
    /// 0 in a world with no open level.
    int GetHighestLevelUnlocked(int worldID) const;
    int StarsEarnedAtLevel(int worldID, int worldLevel) const;
    int StarsEarnedInWorld(int worldID) const;
    int StarsEarnedInTotal() const;

    /// Opens its first level too. Does not save.
    void UnlockWorld(int worldID);
    void UnlockLevel(int worldID, int worldLevel);
    void UnlockNextLevel(int worldID, int worldLevel);
    void TryToUnlockWorlds();
    void DebugUnlockAllLevels(int worldID);

    // The selection. The next save stores it. A new save has no selected hero or level.

    int SelectedWorldID() const;
    void SelectWorld(int worldID);
    /// The level's number within its world.
    int SelectedLevelID() const;
    void SelectLevel(int worldLevel);
    const ContentWorld::ParsedWorld* SelectedWorld() const;
    const ContentWorld::ParsedLevel* SelectedLevel() const;
    /// Throws when no level is selected.
    const std::vector<ContentWorld::ParsedEncounter>& GetSelectedLevelEncounters() const;
    Ref<Hero> SelectedHero() const;
    HeroID SelectedHeroID() const;
    void SelectHero(const Hero& hero);

    // The battle

    /// Whether a level is selected and its energy can be paid.
    bool CanStartBattle() const;
    /// Pays the energy, whether or not there is enough, and loads the battle. Throws when no level is selected.
    void StartBattle();

    void CompleteEncounter(const ContentWorld::ParsedEncounter& encounter);
    void CompleteLevel(int worldID, int worldLevel, const GameResultData& result);
    /// Gives the first-win reward and the challenge reward, whichever of them it granted, and saves.
    RewardList ClaimLevelRewards(int uniqueLevelID, bool challengeCompleted, bool alreadyWon);

    /// None from the start of a battle to its end.
    const std::optional<GameResultData>& LastGameResultData() const { return lastGameResultData; }
    void SetLastGameResultData(const GameResultData& result) { lastGameResultData = result; }
    /// Set by the battle at its end, and cleared by the menu when it opens the summary.
    bool ShowSummary() const { return showSummary; }
    void SetShowSummary(bool value) { showSummary = value; }

private:
    const ContentWorld::ParsedLevel& RequireSelectedLevel() const;
    void UnlockLevelsAfterCompletedOnes();

    std::optional<GameResultData> lastGameResultData;
    bool showSummary = false;
};

} // namespace Kestrun
