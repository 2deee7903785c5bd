/*
 * Builds each run of the save tests from small content tables of its own, so expected numbers do
 * not depend on the game's real content. Boot replaces the application, installs the tables and
 * adds the managers; Restart also loads the save. StoreDocument works on the disk through a
 * separate store, so a Boot or Restart has to follow before the game sees the document.
 */
#include "SaveTest.h"

#include "content/ContentConstants.h"
#include "data/clock/ServerTime.h"
#include "data/clock/TimeServiceSettings.h"
#include "engine/scene/World.h"

#include <utility>

namespace Kestrun {
namespace {

void InstallWorlds() {
    ContentWorld table;
    table.worlds.resize(2);
    table.worlds[1].worldID = WorldID{1};
    // The level is appended before the world is asked for its number of levels, so the order of
    // these steps affects worldLevel. The reference is good until the vector next grows, hence
    // each level is filled at once.
    const auto addLevel = [](ContentWorld::ParsedWorld& world, int id, LevelChallengeID challenge) {
        auto& level = world.levels.emplace_back();
        level.levelID = id;
        level.worldLevel = world.NumberOfLevels();
        level.challengeID = challenge;
    };
    addLevel(table.worlds[0], 10, LevelChallengeID::Victory);
    addLevel(table.worlds[0], 11, LevelChallengeID::WinBelowXTurns);
    addLevel(table.worlds[1], 20, LevelChallengeID::WinWithNoBuff);
    ContentWorld::Install(std::move(table));
}

void InstallHeroes(int highestTier) {
    ContentHeroes table;
    for (const HeroID id : {HeroID::sir_ralf, HeroID::jarvo}) {
        auto& hero = table.heroes.emplace_back();
        hero.heroID = id;
        for (int number = 1; number <= highestTier; ++number) {
            auto& tier = hero.heroTiers.emplace_back();
            tier.tierID = number;
            // Tiers 1 to 4 name duplicate tier 1, and those from 5 up name tier 2.
            tier.duplicateTier = number <= 4 ? 1 : 2;
        }
    }
    table.heroCards = {{1, 1}, {2, 3}, {3, 3}};
    ContentHeroes::Install(std::move(table));
}

void InstallDice() {
    ContentDice table;
    for (const int id : {1, 103}) {
        auto& die = table.heroesDice.emplace_back();
        die.dieID = id;
        // Tier 0 is included and costs no shards, so each die has four tiers, at 0, 10, 20 and 30.
        for (int number = 0; number <= 3; ++number) {
            auto& tier = die.heroDieTiers.emplace_back();
            tier.dieTier = number;
            tier.tierUnlockShards = 10 * number;
            for (const DieSideID face : {DieSideID::I, DieSideID::II})
                tier.dieSides.emplace_back().dieSideID = face;
        }
    }
    ContentDice::Install(std::move(table));
}

/// Boost 0 gives 50 percent for two hours and is sold at two prices; boost 1 gives 25 for one. Chest 7 takes eight.
void InstallShop() {
    ContentShop table;
    // The third offer names both boosts in one text, parted by a semicolon and with the higher id
    // first.
    for (const char* boost : {"0", "0", "1;0"}) {
        auto& offer = table.offers.emplace_back();
        offer.shop_id = "xp_boost_pack";
        offer.xp_boost_id = boost;
    }
    for (const int id : {0, 1}) {
        auto& row = table.consumables.emplace_back();
        row.consumable_id = id;
        row.consumable_type = ConsumableType{id};
        row.consumable_value = id == 0 ? 50 : 25;
        row.consumable_duration = 2 - id;
    }
    auto& chest = table.chests.emplace_back();
    chest.chestID = 7;
    chest.chest_cooldown = 8;
    ContentShop::Install(std::move(table));
}

void InstallConstants() {
    auto& constants = ContentConstants::Install();
    // PersistenceTests.cpp repeats this number as StartSoft, so the two must change together.
    constants.startSoft = 100;
    constants.startHard = 5;
    // Die 103 must be one that InstallDice provides. The spell list below is unsorted and holds 2
    // twice.
    constants.startDiceIDs = {103};
    constants.startSpellIDs = {2, 0, 2};
}

} // namespace

void SaveTest::Boot() {
    app.reset();
    app.emplace(Application::Settings{.dataFolder = folder.Path()});
    app->Provide<Preferences>(std::make_unique<Preferences>(folder.Path()));
    InstallWorlds();
    InstallHeroes(HighestHeroTier);
    InstallDice();
    InstallShop();
    InstallConstants();
    // The settings are reached through a static accessor, so they are set back here to keep one
    // test's changes out of the next.
    TimeServiceSettings::Instance() = {};

    Node& managers = World::Current().Lasting().AddChild("Managers");
    managers.Add<ServerTime>();
    managers.Add<GameData>();
    // Counting starts before Initialize, so a save made while loading is included. Tests that want
    // later ones set the count back themselves.
    writes = 0;
    GameData::OnLocalSaveFinished.Get().AddListener([this] { ++writes; });
}

void SaveTest::Restart() {
    Boot();
    GameData::Instance()->Initialize();
}

void SaveTest::StoreDocument(std::string text) {
    Preferences store = OnDisk();
    store.DeleteAll();
    store.SetString(GameData::PrefsKey, std::move(text));
    store.Save();
    ASSERT_TRUE(store.WaitUntilWritten());
}

// The fields follow a comma, so at least one member must be passed for valid JSON. For example,
// "diceData":[] becomes the third member after the two empty sections.
std::string SaveTest::DocumentWith(std::string_view fields) {
    return fmt::format(R"({{"accountData":{{}},"battleData":{{}},{}}})", fields);
}

} // namespace Kestrun
