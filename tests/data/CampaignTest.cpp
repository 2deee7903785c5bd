/*
 * Tests campaign progress from winning a level to the rewards, unlocks and events that follow, and
 * the start of a battle. Most tests edit the content first, call Start, play through the battle
 * manager and then call Restart to see what the save brought back. Content is changed before Start
 * or Restart because start up is where saved progress is matched with it. The last test checks the
 * challenge conditions on their own, without a campaign.
 */
#include "core/SceneManagerHelper.h"
#include "data/challenges/ChallengesManager.h"
#include "data/energy/EnergyManager.h"
#include "data/save/PlayerSettings.h"
#include "support/rules/RulesTest.h"

using namespace Kestrun;
using testing::Each;
using testing::ElementsAre;

namespace {

class CampaignTest : public RulesTest {
protected:
    // The level must exist, as the looked-up pointer is dereferenced. Both sets of challenge flags
    // stay empty.
    static GameResultData WinOf(int worldID, int worldLevel) {
        return {GameResult::Win, *Battles().GetLevelData(worldID, worldLevel), {}, {}, 0, true};
    }
    static void Win(int worldID, int worldLevel) {
        Battles().CompleteLevel(worldID, worldLevel, WinOf(worldID, worldLevel));
    }
};

TEST_F(CampaignTest, FirstWinsOpenLevelsAndTheirStarsOpenWorlds) {
    Start();
    int completions = 0;
    const auto listener = Battles().OnLevelCompleted.Subscribe([&](const GameResultData&) { ++completions; });
    Win(0, 1);
    // Winning the same level again raises the event a second time but opens nothing more, so the
    // highest level stays at 2.
    Win(0, 1);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(Battles().GetHighestLevelUnlocked(0), 2);
    EXPECT_FALSE(Battles().IsWorldUnlocked(1));

    Win(0, 2);
    Win(0, 3);
    EXPECT_EQ(Battles().StarsEarnedInTotal(), 3);
    // Levels 2 and 3 give one event each. The third star then opens world 1, whose first level
    // opens with it and sends no level event of its own.
    EXPECT_THAT(TakeEventNames(), ElementsAre("level_unlock", "level_unlock", "unlock_world_1"));

    Restart();
    EXPECT_EQ(Battles().GetHighestLevelUnlocked(1), 1);
}

TEST_F(CampaignTest, StartUpFollowsContentThatHasChanged) {
    // Ten stars are more than world 0 yields here, so world 1 stays shut in the first session.
    content.world.worlds[1].requiredStars = 10;
    Start();
    for (const int level : {1, 2, 3})
        Win(0, level);
    GameData::Save();

    // Two levels are added behind the three that were won. Only the next one opens, hence 4 and
    // not 5, and the lowered star price opens world 1 on start up.
    content.AddLevel(0);
    content.AddLevel(0);
    content.world.worlds[1].requiredStars = 3;
    Restart();
    EXPECT_EQ(Battles().GetHighestLevelUnlocked(0), 4);
    EXPECT_TRUE(Battles().IsWorldUnlocked(1));

    // The save now knows more than the content holds. The highest level is cut back from 4 to 2,
    // and questions about the lost level and world answer false.
    content.world.worlds[0].levels.resize(2);
    content.world.worlds.pop_back();
    Restart();
    EXPECT_EQ(Battles().GetHighestLevelUnlocked(0), 2);
    EXPECT_FALSE(Battles().IsLevelUnlocked(0, 3));
    EXPECT_FALSE(Battles().IsWorldUnlocked(1));
}

TEST_F(CampaignTest, ALevelThatReplacesALostOneIsOpenAndCanBeWon) {
    Start();
    Win(0, 1);
    // Progress is stored under the level's ID, so a new ID at the same position makes a level
    // without any history.
    content.Level(0, 1).levelID = 77;
    content.Level(1, 1).levelID = 177;

    Restart();
    LevelData& level = *Battles().GetLevelData(0, 1);
    EXPECT_EQ(level.UniqueID(), 77);
    EXPECT_TRUE(level.IsUnlocked());
    EXPECT_EQ(Battles().StarsEarnedInWorld(0), 0);
    EXPECT_THAT(ChallengesManager::CheckChallenges(level, {}), Each(true));
    // World 1 had its first level replaced as well, so opening the world must open the level that
    // stands there now.
    Battles().UnlockWorld(1);
    EXPECT_TRUE(Battles().IsLevelUnlocked(1, 1));

    GameData::Save();
    // With the old ID back, its star returns: records of levels missing from the content are kept
    // through a save.
    content.Level(0, 1).levelID = 1;
    Restart();
    EXPECT_EQ(Battles().StarsEarnedAtLevel(0, 1), 1);
}

TEST_F(CampaignTest, TheFirstWinPaysOnceAndTheChallengeEveryTime) {
    Start();
    // Two rewards are listed here. After all three calls the soft balance is only 50 above its
    // starting 100, while the keys have reached 2.
    EXPECT_EQ(Battles().ClaimLevelRewards(101, false, false).size(), 2u);
    Battles().ClaimLevelRewards(101, true, true);
    Battles().ClaimLevelRewards(101, true, true);

    EXPECT_EQ(Shop().GetBalance(CurrencyType::Soft), 150);
    EXPECT_EQ(Shop().GetBalance(CurrencyType::Key), 2);
}

TEST_F(CampaignTest, RewardsThatDoNotSaveThemselvesSurviveAQuit) {
    // The text names a kind and an ID. The amounts checked below, 50 shards and one consumable, do
    // not appear in it.
    content.Level(0, 1).firstReward = "dieshards;102";
    content.Level(0, 1).challengeReward = "consumable;0";
    Start();
    Win(0, 1);
    Battles().ClaimLevelRewards(1, true, false);

    // Nothing saves explicitly before this restart, so the claim itself must have written the
    // rewards.
    Restart();
    EXPECT_EQ(Dice().GetDie(102)->ShardsBalance(), 50);
    EXPECT_EQ(GameData::AccountData().ConsumablesData().GetConsumableCount(0), 1);
}

TEST_F(CampaignTest, ABrokenRewardTextPaysNothing) {
    content.Level(1, 2).challengeReward = "gems";
    Start();

    // One unreadable text makes the whole claim throw, and the soft balance stays at 100.
    EXPECT_THROW(Battles().ClaimLevelRewards(102, false, false), std::invalid_argument);
    EXPECT_EQ(Shop().GetBalance(CurrencyType::Soft), 100);
}

TEST_F(CampaignTest, StartingABattlePaysCountsAndLoadsIt) {
    SetRemote(RemoteConfig::EnergyOnKey, "1");
    Start();
    // Energy alone is not enough: no level or hero has been selected yet.
    EXPECT_FALSE(Battles().CanStartBattle());
    Battles().SelectLevel(1);
    Battles().SelectHero(*Heroes().GetHero(HeroID::jarvo));
    // The level costs 5 energy, so 4 is refused, 5 is just enough and the start leaves 0.
    EnergyManager::EnergyData().energy = 4;
    EXPECT_FALSE(Battles().CanStartBattle());
    EnergyManager::EnergyData().energy = 5;
    ASSERT_TRUE(Battles().CanStartBattle());

    // A result left over from an earlier battle must be cleared by StartBattle.
    Battles().SetLastGameResultData(WinOf(0, 1));
    Battles().StartBattle();
    EXPECT_FALSE(Battles().LastGameResultData());
    EXPECT_EQ(EnergyManager::Energy(), 0);
    EXPECT_EQ(PlayerSettings::StatisticsGameplayCount(), 1);
    EXPECT_THAT(TakeEventNames(), ElementsAre("stamina_count_lifetime", "gameplay_start", "all_steps"));
    // The battle scene arrives only after further steps, so the test runs until it can be found.
    // The hero selection must survive the change of scene.
    EXPECT_TRUE(App().RunUntil([] { return Scenes::Find(SceneManagerHelper::BattleScene) != nullptr; }));
    EXPECT_EQ(Battles().SelectedHeroID(), HeroID::jarvo);
}

TEST_F(CampaignTest, AMetChallengeCompletesAllSlotsForGood) {
    content.Level(0, 1).challengeID = LevelChallengeID::WinWithNoBuff;
    Start();
    LevelData& level = *Battles().GetLevelData(0, 1);
    const auto completed = [&] { return std::ranges::count_if(level.ChallengeDatas(), &ChallengeData::IsCompleted); };
    const WonBattle buffed{{.buffsReceived = 1}};

    EXPECT_THAT(ChallengesManager::CheckChallenges(level, buffed), Each(false));
    EXPECT_EQ(completed(), 0);
    EXPECT_THAT(ChallengesManager::CheckChallenges(level, {}), Each(true));
    // The answer describes this battle alone and is false again, but the three completions already
    // recorded are not taken back.
    EXPECT_THAT(ChallengesManager::CheckChallenges(level, buffed), Each(false));
    EXPECT_EQ(completed(), 3);
}

TEST(ChallengeTest, EachKindIsMetJustAtItsLimit) {
    using enum LevelChallengeID;
    struct Case {
        LevelChallengeID id;
        WonBattle met;
        WonBattle missed;
    };
    // Every challenge is built with the value 5, and each pair lies on either side of its limit.
    // The limit itself counts as met: exactly 5 percent health passes and 4.9 fails, and 5 turns
    // pass although the name says below, while 6 fail.
    const Case cases[] = {
        {WinAboveXHealth, {.heroHealthPercent = 5.f}, {.heroHealthPercent = 4.9f}},
        {WinLosingXHealth, {{.heroTotalHealthLost = 5}}, {{.heroTotalHealthLost = 4}}},
        {WinBelowXTurns, {{.battleTurnsCounter = 5}}, {{.battleTurnsCounter = 6}}},
        {KillXEnemiesWithVenom, {{.enemiesKilledWithPoison = 5}}, {{.enemiesKilledWithPoison = 4}}},
        {StackXVenomOnOne, {{.highestEnemyPoisonStack = 5}}, {{.highestEnemyPoisonStack = 4}}},
        {KillEnemyWithShackle, {{.shackledEnemyKilled = true}}, {}},
        {KillXEnemiesInOneTurn, {{.maxEnemiesKilledInOneTurn = 5}}, {{.maxEnemiesKilledInOneTurn = 4}}},
        {KillWithCounter, {{.enemyKilledWithCounter = true}}, {}},
        {KillEnemyWithMark, {{.killedEnemyHadMark = true}}, {}},
        {KillWithUntapped, {{.killedEnemyWithUntappedDie = true}}, {}},
        {StackXStressOnOne, {{.highestEnemyStressStack = 5}}, {{.highestEnemyStressStack = 4}}},
        {KillXWithTorment, {{.enemiesKilledWithTorment = 5}}, {{.enemiesKilledWithTorment = 4}}},
        {WinWithNoBuff, {}, {{.buffsReceived = 1}}},
    };
    for (const auto& [id, met, missed] : cases) {
        const auto challenge = ChallengesManager::GetChallenge({.challengeID = id, .challengeValue = 5}, 0);
        EXPECT_TRUE(challenge->ConditionsMet(met)) << EnumName(id);
        EXPECT_FALSE(challenge->ConditionsMet(missed)) << EnumName(id);
    }

    // Victory accepts slot 2 but throws for slot 3. An ID that no challenge is made for is
    // reported as a content error.
    EXPECT_TRUE(ChallengesManager::GetChallenge({.challengeID = Victory}, 2)->ConditionsMet({}));
    EXPECT_THROW(ChallengesManager::GetChallenge({.challengeID = Victory}, 3), std::out_of_range);
    EXPECT_THROW(ChallengesManager::GetChallenge({.challengeID = LevelChallengeID{14}}, 0), ContentError);
}

} // namespace
