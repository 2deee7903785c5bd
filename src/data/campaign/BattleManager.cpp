/*
 * Reads and advances the campaign's progress by pairing ContentWorld, which says what exists, with
 * the battle record in GameData, which says what the player has done. Most queries go through
 * GetWorldData and GetLevelData, which return null unless both sides know the world or level. A
 * first win runs through CompleteLevel, which marks the level, opens the next one, then checks the
 * star totals for new worlds and only then tells the listeners. The selection is kept in the same
 * record as plain ids and is resolved against the content when it is read.
 */
#include "data/campaign/BattleManager.h"

#include "core/SceneManagerHelper.h"
#include "data/energy/EnergyManager.h"
#include "data/heroes/HeroManager.h"
#include "data/save/GameData.h"
#include "data/save/PlayerSettings.h"
#include "services/analytics/AnalyticsManager.h"

#include <algorithm>
#include <stdexcept>

namespace Kestrun {
namespace {

const ContentWorld::ParsedWorld* ContentOf(int worldID) {
    return ContentWorld::Instance().GetWorld(static_cast<WorldID>(worldID));
}

// The check is made for each level, so StarsEarnedInTotal can pass in worlds straight from the
// save: levels that the content has lost add nothing to the sum.
int StarsIn(const WorldData& world) {
    int stars = 0;
    for (const LevelData& level : world.Levels()) {
        if (ContentWorld::Instance().GetLevel(level.UniqueID()))
            stars += level.StarsEarned();
    }
    return stars;
}

} // namespace

// Levels opened by the first step are not saved here unless TryToUnlockWorlds also opens a world;
// otherwise they wait for the next save.
void BattleManager::Init() {
    UnlockLevelsAfterCompletedOnes();
    TryToUnlockWorlds();
    Manager::Init();
}

// Only a first win opens the next level, so one added behind a world's completed last level would never open.
void BattleManager::UnlockLevelsAfterCompletedOnes() {
    for (const auto& world : ContentWorld::Instance().worlds) {
        for (const auto& level : world.levels) {
            // With level 5 completed and a level 6 added later, `previous` for 6 is the record of
            // 5, so 6 opens. A level whose predecessor is not in the content gets null and stays
            // as it is.
            const LevelData* previous = GetLevelData(static_cast<int>(world.worldID), level.worldLevel - 1);
            // Unlocks the record directly, because UnlockLevel would save and send an event for
            // every such level at each start, even for those already open.
            if (LevelData* data = GetLevelData(level); data && previous && previous->IsCompleted())
                data->Unlock();
        }
    }
}

int BattleManager::NumberOfWorlds() const {
    return static_cast<int>(ContentWorld::Instance().worlds.size());
}

// Judges the id alone and does not ask ContentWorld, so true here is no promise that GetWorldData
// finds a record.
bool BattleManager::WorldExists(int worldID) const {
    return IsDeclared(static_cast<WorldID>(worldID));
}

bool BattleManager::IsWorldUnlocked(int worldID) const {
    const WorldData* world = GetWorldData(worldID);
    return world && world->IsUnlocked();
}

bool BattleManager::IsLevelUnlocked(int worldID, int worldLevel) const {
    const LevelData* level = GetLevelData(worldID, worldLevel);
    return level && level->IsUnlocked();
}

// The save keeps the records of worlds and levels that the content has lost, but nobody is to find them.
WorldData* BattleManager::GetWorldData(int worldID) const {
    return ContentOf(worldID) ? GameData::BattleData().GetWorld(static_cast<WorldID>(worldID)) : nullptr;
}

LevelData* BattleManager::GetLevelData(int worldID, int worldLevel) const {
    WorldData* world = GetWorldData(worldID);
    // ContentOf can be dereferenced because a non-null `world` already proves that the content has
    // it.
    return world && ContentOf(worldID)->GetLevel(worldLevel) ? world->GetLevel(worldLevel) : nullptr;
}

LevelData* BattleManager::GetLevelData(const ContentWorld::ParsedLevel& level) const {
    return GetLevelData(static_cast<int>(level.worldID), level.worldLevel);
}

// Takes the maximum and does not stop at the first locked level, so gaps are allowed: with 1, 2
// and 4 open the answer is 4.
int BattleManager::GetHighestLevelUnlocked(int worldID) const {
    int highest = 0;
    if (const auto* world = ContentOf(worldID)) {
        for (const auto& level : world->levels) {
            if (IsLevelUnlocked(worldID, level.worldLevel))
                highest = std::max(highest, level.worldLevel);
        }
    }
    return highest;
}

int BattleManager::StarsEarnedAtLevel(int worldID, int worldLevel) const {
    const LevelData* level = GetLevelData(worldID, worldLevel);
    return level ? level->StarsEarned() : 0;
}

int BattleManager::StarsEarnedInWorld(int worldID) const {
    const WorldData* world = GetWorldData(worldID);
    return world ? StarsIn(*world) : 0;
}

int BattleManager::StarsEarnedInTotal() const {
    int stars = 0;
    for (const WorldData& world : GameData::BattleData().Worlds())
        stars += StarsIn(world);
    return stars;
}

void BattleManager::UnlockWorld(int worldID) {
    if (WorldData* world = GetWorldData(worldID))
        world->Unlock();
}

// Saves and sends the event on every call that finds the level, also when it was open before. An
// unknown level changes nothing.
void BattleManager::UnlockLevel(int worldID, int worldLevel) {
    LevelData* level = GetLevelData(worldID, worldLevel);
    if (!level)
        return;
    level->Unlock();
    GameData::Save();
    AnalyticsManager::SendEvent("level_unlock", WithProgress::Yes);
}

// After a world's last level there is no record to find: with ten levels, a win at 10 asks for 11,
// and UnlockLevel returns without saving or sending anything.
void BattleManager::UnlockNextLevel(int worldID, int worldLevel) {
    UnlockLevel(worldID, worldLevel + 1);
}

// The stars are counted once, since opening a world earns none. With 25 stars, worlds that require
// 10 and 20 both open in the same pass. Worlds already open are skipped, so their event is not
// sent again.
void BattleManager::TryToUnlockWorlds() {
    const int stars = StarsEarnedInTotal();
    for (const auto& world : ContentWorld::Instance().worlds) {
        const int worldID = static_cast<int>(world.worldID);
        if (IsWorldUnlocked(worldID) || stars < world.requiredStars)
            continue;
        UnlockWorld(worldID);
        GameData::Save();
        Log("World {} unlocked!", worldID);
        AnalyticsManager::SendEvent(fmt::format("unlock_world_{}", worldID));
    }
}

// Goes through CompleteLevel, so listeners of OnLevelCompleted hear of each level as a first win
// with no challenges met and no experience.
void BattleManager::DebugUnlockAllLevels(int worldID) {
    const auto* world = ContentOf(worldID);
    if (!world)
        return;
    for (const auto& level : world->levels)
        CompleteLevel(worldID, level.worldLevel, {GameResult::Win, *GetLevelData(level), {}, {}, 0, true});

    // Opens the following world whatever its star requirement, provided that its record holds
    // levels.
    if (const WorldData* next = GetWorldData(worldID + 1); next && next->NumberOfLevels() > 0)
        UnlockWorld(worldID + 1);
}

int BattleManager::SelectedWorldID() const {
    return static_cast<int>(GameData::BattleData().SelectedWorldID());
}

// The id is stored unchecked. One that the content does not have shows up later, as null from
// SelectedWorld and SelectedLevel.
void BattleManager::SelectWorld(int worldID) {
    GameData::BattleData().SetSelectedWorld(static_cast<WorldID>(worldID));
}

int BattleManager::SelectedLevelID() const {
    return GameData::BattleData().SelectedLevelID();
}

void BattleManager::SelectLevel(int worldLevel) {
    GameData::BattleData().SetSelectedLevel(worldLevel);
}

const ContentWorld::ParsedWorld* BattleManager::SelectedWorld() const {
    return ContentOf(SelectedWorldID());
}

// The stored number counts within the selected world, so the same number means a different level
// once another world is selected.
const ContentWorld::ParsedLevel* BattleManager::SelectedLevel() const {
    const auto* world = SelectedWorld();
    return world ? world->GetLevel(SelectedLevelID()) : nullptr;
}

const ContentWorld::ParsedLevel& BattleManager::RequireSelectedLevel() const {
    const auto* level = SelectedLevel();
    if (!level)
        throw std::logic_error("No level is selected.");
    return *level;
}

const std::vector<ContentWorld::ParsedEncounter>& BattleManager::GetSelectedLevelEncounters() const {
    return RequireSelectedLevel().encounters;
}

Ref<Hero> BattleManager::SelectedHero() const {
    return GameData::BattleData().SelectedHero();
}

HeroID BattleManager::SelectedHeroID() const {
    const Ref<Hero> hero = SelectedHero();
    return hero ? hero->HeroID() : HeroID::None;
}

void BattleManager::SelectHero(const Hero& hero) {
    GameData::BattleData().SetSelectedHero(hero.HeroID());
}

bool BattleManager::CanStartBattle() const {
    const auto* level = SelectedLevel();
    return level && EnergyManager::CanAffordLevel(*level);
}

// RequireSelectedLevel throws before anything is paid or counted, but the last result is already
// cleared by then. Energy is not checked here, so callers ask CanStartBattle first.
void BattleManager::StartBattle() {
    lastGameResultData.reset();
    EnergyManager::PayForLevel(RequireSelectedLevel());
    PlayerSettings::SetStatisticsGameplayCount(PlayerSettings::StatisticsGameplayCount() + 1);
    PlayerSettings::Save();
    AnalyticsManager::SendEvent("gameplay_start", WithProgress::Yes);
    AnalyticsManager::SendAllStepsEvent(AllStepsEventType::PlayBattle);
    SceneManagerHelper::LoadBattleAsync();
}

void BattleManager::CompleteEncounter(const ContentWorld::ParsedEncounter& encounter) {
    OnEncounterCompleted.Raise(encounter);
}

// Only the first win marks the level and opens the next. A repeated win still checks the worlds
// and raises the event.
void BattleManager::CompleteLevel(int worldID, int worldLevel, const GameResultData& result) {
    if (LevelData* level = GetLevelData(worldID, worldLevel); level && !level->IsCompleted()) {
        level->Complete();
        UnlockNextLevel(worldID, worldLevel);
    }
    // Must follow Complete, so that the new star counts: with 9 stars before, a first win makes 10
    // and opens a world that requires 10.
    TryToUnlockWorlds();
    OnLevelCompleted.Raise(result);
    Log("World {} | Level {} - completed with {} stars.", worldID, worldLevel, StarsEarnedAtLevel(worldID, worldLevel));
}

// `alreadyWon` has to be the state from before this win, because CompleteLevel leaves the record
// completed and the first-win reward would then be withheld.
RewardList BattleManager::ClaimLevelRewards(int uniqueLevelID, bool challengeCompleted, bool alreadyWon) {
    const auto* level = ContentWorld::Instance().GetLevel(uniqueLevelID);
    if (!level)
        throw ContentError(fmt::format("There is no level {}.", uniqueLevelID));
    const auto firstWinReward = Reward::FirstWinReward(*level);
    const auto challengeReward = Reward::ChallengeReward(*level);

    if (!alreadyWon)
        firstWinReward->Claim();
    // This one is paid on every win that meets the challenge.
    if (challengeCompleted)
        challengeReward->Claim();
    // The level is already saved as completed, and not every reward saves itself.
    GameData::Save();
    // Both rewards are listed, including one that was not claimed above.
    return {firstWinReward, challengeReward};
}

} // namespace Kestrun
