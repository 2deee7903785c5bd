/*
 * Plays short battles to a win or a defeat and checks what the end brings: rewards, experience,
 * the return to the menu, analytics events and statistics. Dice, enemies and level content are set
 * before Begin; chosen uses and effects then steer the battle, so that the expected figures can be
 * worked out by hand.
 */
#include "battle/effects/buffs/TimedBuffs.h"
#include "battle/effects/debuffs/StressedEffect.h"
#include "battle/effects/debuffs/TimedDebuffs.h"
#include "battle/effects/debuffs/VenomEffect.h"
#include "support/rules/BattleTest.h"

namespace Kestrun {
namespace {

using enum DieActionType;
using Effect = EntityEffectType;
using testing::ElementsAre;

class ResultTest : public BattleTest {
protected:
    // Needs a finished battle, as value() throws when there is no result data.
    static const GameResultData& Result() { return Battles().LastGameResultData().value(); }
    static int Balance(CurrencyType currency) { return Shop().GetBalance(currency); }
};

TEST_F(ResultTest, TheFirstWinPaysOnceAndTheChallengeEveryTime) {
    HeroDice({Side(Damage, 5)});
    Encounter({Foe("rat", 5)});
    content.Level(0, 1).challengeReward = "hard";
    for (const int wins : {1, 2}) {
        Begin();
        Use(0, Enemy());
        ASSERT_TRUE(Won());
        EXPECT_EQ(Result().FirstWin(), wins == 1);
        EXPECT_EQ(Result().NewCompletedChallenges()[0], wins == 1);
        EXPECT_EQ(Balance(CurrencyType::Soft), 150);
        // Goes from 11 to 12, because the challenge pays 1 again, while the soft balance stays at
        // 150 after the second win.
        EXPECT_EQ(Balance(CurrencyType::Hard), 10 + wins);
        EXPECT_TRUE(Battles().IsLevelUnlocked(0, 2));
        Leave();
    }
}

TEST_F(ResultTest, AVictoryLeavesASecondAfterItsDialogueUnlessATutorialKeepsIt) {
    HeroDice({Side(Damage, 100)});
    Begin();
    recorded.dialogueOpen = true;
    Use(0, Enemy());
    App().RunFor(5);
    recorded.dialogueOpen = false;
    App().RunFor(0.9);
    EXPECT_EQ(recorded.menuLoads, 0);
    // Together 1.2 after the dialogue closed, so the exit must come between 0.9 and 1.2. The 5
    // spent with the dialogue open do not count.
    App().RunFor(0.3);
    EXPECT_EQ(recorded.menuLoads, 1);
    EXPECT_THAT(recorded.analyticsEvents, ElementsAre("game_win", "gameplay_finish"));

    Leave();
    Begin();
    Battle().SetAutoExitEnabled(false);
    Use(0, Enemy());
    App().RunFor(5);
    EXPECT_EQ(recorded.menuLoads, 1);
    EXPECT_EQ(Phases().CurrentPhaseType(), GameplayPhaseType::GameplaySummary);
}

TEST_F(ResultTest, FallingWithTheLastEnemyIsADefeatThatKeepsEarlierExperience) {
    HeroDice({Side(Damage, 5), Side(Damage, 5).Costs(3)});
    HeroRow().heroHealth = 3;
    Encounter({Foe("first", 5)});
    Encounter({Foe("last", 5)});
    Begin();
    GameData::AccountData().BoostsData().ActivateBoost(0);
    Use(0, Enemy());
    Give<CrippledEffect>(Hero(), 1);
    // The cost of 3 also takes the crippled hero's 3 health, while the 5 damage kills the last
    // enemy. Both fall in one use, and the defeat counts.
    Use(1, Enemy());

    ASSERT_TRUE(Lost());
    EXPECT_EQ(Result().GainedExp(), 8); // 5 and a half of it, rounded up
    EXPECT_EQ(Dice().GetDie(103)->ExpBalance(), 8);
    EXPECT_FALSE(Result().CompletedLevel().IsCompleted());
    App().RunFor(2.1);
    EXPECT_THAT(recorded.analyticsEvents, ElementsAre("game_lose", "gameplay_finish"));
}

TEST_F(ResultTest, TheHerosDeathStopsTheEnemiesTurn) {
    Encounter({Foe("ogre", 10).Rolls(Side(Damage, 25)), Foe("wolf", 10).Rolls(Side(Damage, 3))});
    Begin();
    EndTurn();
    App().RunFor(5);

    EXPECT_TRUE(Lost());
    // 20 - 25; the wolf's blow would have made it -8. The health lost is counted as 20, without
    // the excess.
    EXPECT_EQ(Hero().Health(), -5);
    EXPECT_EQ(Statistics().heroTotalHealthLost, 20);
}

TEST_F(ResultTest, AKillByVenomAtTheTurnsEndWinsWithinThatTurn) {
    content.Level(0, 1).challengeID = LevelChallengeID::WinBelowXTurns;
    content.Level(0, 1).challengeValue = 1;
    Encounter({Foe("rat", 3), Foe("coward", 9).Passive(Effect::Coward)});
    Begin();
    Give<VenomEffect>(Enemy(0), 3);
    // Venom 3 kills the rat with its 3 health and the coward flees, so the battle is won on turn
    // 1.
    EndTurn();
    App().RunFor(5);

    ASSERT_TRUE(Won());
    EXPECT_TRUE(Result().CompletedChallenges()[0]);
    EXPECT_EQ(Phases().CurrentPhaseType(), GameplayPhaseType::GameplaySummary);
    EXPECT_EQ(Statistics().enemiesKilledWithPoison, 1);
    EXPECT_EQ(Statistics().highestEnemyPoisonStack, 3);
}

TEST_F(ResultTest, ALoneCowardsFlightEndsTheEncounterButIsNoKill) {
    Encounter({Foe("coward", 9).Passive(Effect::Coward)});
    Begin();
    EndTurn();

    EXPECT_TRUE(Won());
    EXPECT_EQ(Statistics().maxEnemiesKilledInOneTurn, 0);
}

TEST_F(ResultTest, StatisticsCountKillsByTurnAndByCause) {
    HeroDice({Side(Damage, 2).At(TargetType::All), Side(UntapDice), Side(Torment, 3)});
    Encounter({Foe("a", 2), Foe("b", 2), Foe("stressed", 10), Foe("marked", 6), Foe("biter", 5).Rolls(Side(Damage, 1)),
               Foe("wall", 50)});
    Begin();
    Give<MarkEffect>(Enemy(3), 1);
    Give<StressedEffect>(Enemy(2), 2);
    // Kills a and b, and leaves stressed 8, marked 3 and biter 3: Mark raises the 2 to 3.
    Use(0, Enemy());
    EXPECT_FALSE(Statistics().killedEnemyWithUntappedDie || Statistics().killedEnemyHadMark);
    Use(1, HeroDie(0));
    // Kills marked and leaves stressed 6 and biter 1. Torment 3 times stress 2 then takes the 6,
    // and Counter 1 kills biter when it attacks, which makes five kills in the turn.
    Use(0, Enemy());
    Use(2, Enemy());
    Give<CounterEffect>(Hero(), 1);
    EndTurn();

    EXPECT_THAT(EnemyIDs(), ElementsAre("wall"));
    const auto& counted = Statistics();
    EXPECT_TRUE(counted.killedEnemyWithUntappedDie && counted.killedEnemyHadMark && counted.enemyKilledWithCounter);
    EXPECT_EQ(std::tuple(counted.maxEnemiesKilledInOneTurn, counted.CurrentTurnEnemiesKilled()), std::tuple(5, 0));
    EXPECT_EQ(std::tuple(counted.enemiesKilledWithTorment, counted.highestEnemyStressStack, counted.buffsReceived),
              std::tuple(1, 2, 1));
}

} // namespace
} // namespace Kestrun
