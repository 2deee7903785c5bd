/*
 * Follows the enemies' side of a battle: what they plan, whom they aim at, in what order they play
 * and what becomes of the row when one dies, changes, revives or joins. Plans can be read during
 * the player's turn through the prepared commands and the hero's incoming damage; ending the turn
 * then plays them. Many tests use a counter on the hero to kill or change an enemy in the middle
 * of its own turn.
 */
#include "battle/commands/UseDieCommand.h"
#include "battle/effects/buffs/TimedBuffs.h"
#include "battle/effects/debuffs/TimedDebuffs.h"
#include "battle/effects/debuffs/VenomEffect.h"
#include "support/rules/BattleTest.h"

namespace Kestrun {
namespace {

using enum DieActionType;
using Effect = EntityEffectType;
using testing::ElementsAre;

class EnemiesTest : public BattleTest {
protected:
    // Reads the first target of a prepared command. The checked access throws if the plan is
    // shorter than expected.
    static GameplayEntity* AimOf(int enemy, std::size_t command = 0) {
        return Enemy(enemy).PreparedDieCommands().at(command)->TargetEntities().at(0);
    }
};

TEST_F(EnemiesTest, AnEnemyPlansBeyondItsStaminaPlaysWhatItCanAndThenRests) {
    Encounter({Foe("wolf", 9).Stamina(3).Rolls(Side(Damage, 1).Costs(2)).Rolls(Side(Damage, 5).Costs(2))});
    Begin();
    // Both dice are planned, 1 + 5, though together they cost 4 and the enemy has 3 stamina.
    EXPECT_EQ(Hero().IncomingDamage(), 6);

    // The first die costs 2 and leaves 1, too little for the second. The enemy then spends a turn
    // without a plan, and is back at 3 stamina with both dice planned after it.
    EndTurn();
    EXPECT_EQ(std::tuple(Hero().Health(), Hero().IncomingDamage(), Enemy().Stamina()), std::tuple(19, 0, 1));
    EXPECT_TRUE(EnemyDie(0).IsGrayedOut());

    EndTurn();
    EXPECT_EQ(std::tuple(Hero().Health(), Hero().IncomingDamage(), Enemy().Stamina()), std::tuple(19, 6, 3));
}

TEST_F(EnemiesTest, HealsGoToTheLeftmostWoundedAndShieldsToTheWeakestThatCanAct) {
    const Side bite(Damage);
    HeroDice({Side(Damage, 27), Side(Damage, 10), Side(DebuffStun)});
    Encounter({Foe("medic", 40).Rolls(Side(Heal).At(TargetType::Single)).Rolls(Side(Shield).At(TargetType::Single)),
               Foe("a", 20).Rolls(bite), Foe("b", 30).Rolls(bite)});
    Begin();
    // With nobody wounded, the medic's heal falls to itself.
    EXPECT_EQ(AimOf(0), &Enemy(0));

    Use(0, Enemy(2));
    Use(1, Enemy(1));
    // Now a stands at 10 and b at 3. The heal takes the wounded one further left, not the weaker,
    // while the shield goes to b. Plans are aimed anew after a hero's die, without waiting for the
    // next turn.
    EXPECT_EQ(AimOf(0, 0), &Enemy(1));
    EXPECT_EQ(AimOf(0, 1), &Enemy(2));

    // A stunned enemy is passed over for the shield, so the next weakest gets it.
    Use(2, Enemy(2));
    EXPECT_EQ(AimOf(0, 1), &Enemy(1));
}

TEST_F(EnemiesTest, AStunnedEnemyKeepsItsPlanAndNeitherActsNorRests) {
    HeroDice({Side(DebuffStun)});
    Encounter({Foe("wolf", 9).Rolls(Side(Damage, 3))});
    Begin();
    Enemy().DrainStamina(4);
    Use(0, Enemy());
    // The command stays prepared but adds nothing to the incoming damage, so the size of a plan
    // does not tell whether it will be played.
    EXPECT_EQ(Enemy().PreparedDieCommands().size(), 1u);
    EXPECT_EQ(Hero().IncomingDamage(), 0);

    EndTurn();
    EXPECT_EQ(std::tuple(Hero().Health(), Enemy().Stamina()), std::tuple(20, 6));
}

TEST_F(EnemiesTest, TheShieldCountsAgainstIncomingAttacksButNotVenom) {
    HeroDice({Side(Shield, 5), Side(Damage, 9)});
    Encounter({Foe("a", 9).Rolls(Side(Damage, 4)), Foe("b", 9).Rolls(Side(Damage, 3))});
    Begin();
    Use(0, Hero());
    // 4 + 3 attack, less 5 shield. The venom's 3 is added afterwards in full. With enemy a dead
    // the attack of 3 is covered, but the 2 shield left over does not lower the venom.
    EXPECT_EQ(Hero().IncomingDamage(), 2);
    Give<VenomEffect>(Hero(), 3);
    EXPECT_EQ(Hero().IncomingDamage(), 5);
    Use(1, Enemy(0));
    EXPECT_EQ(Hero().IncomingDamage(), 3);
}

TEST_F(EnemiesTest, AnEnemyKilledInItsTurnStopsAndTheOthersPlayEachDieOnce) {
    const Side bite(Damage, 1);
    Encounter({Foe("frail", 2).Rolls(bite).Rolls(bite), Foe("tough", 20).Rolls(bite).Rolls(bite)});
    Begin();
    // The counter kills the frail enemy at its first bite, before that bite lands. The tough one
    // bites twice, which costs it 2 x 2 health and the hero 2.
    Give<CounterEffect>(Hero(), 2);
    EndTurn();

    EXPECT_THAT(EnemyHealths(), ElementsAre(16));
    EXPECT_EQ(Hero().Health(), 18);
}

TEST_F(EnemiesTest, ADeathInMidTurnDoesNotMakeTheKillerPlayASpentDieAgain) {
    // This side strikes the enemy's own row: the brute drops to 18 and the victim dies. The hero
    // loses 3 to the second die alone. A repeated sweep would leave the brute at 16.
    const Side sweep = Side(Damage, 2).At(TargetType::All, TargetEntityType::Any);
    Encounter({Foe("brute", 20).Rolls(sweep).Rolls(Side(Damage, 3)), Foe("victim", 2)});
    Begin();
    EndTurn();

    EXPECT_THAT(EnemyHealths(), ElementsAre(18));
    EXPECT_EQ(Hero().Health(), 17);
}

TEST_F(EnemiesTest, AnEnemyThatTransformsInItsTurnPlaysNoFurther) {
    // The enemy to change into has to be defined before the battle needs it by name.
    DefineEnemy(Foe("bloom", 10).Rolls(Side(Damage, 1)));
    Encounter({Foe("bud", 10).Rolls(Side(Damage, 1)).Rolls(Side(Damage, 5)).Passive(Effect::Weed, {"bloom"})});
    Begin();
    Give<CounterEffect>(Hero(), 5);
    EndTurn();

    EXPECT_THAT(EnemyIDs(), ElementsAre("bloom"));
    // One point is lost in all, so the die with 5 is not played after the change.
    EXPECT_EQ(Hero().Health(), 19);
}

TEST_F(EnemiesTest, ARevivingEnemyPartsTheRowForTwoEnemyPhasesButHoldsUpNoVictory) {
    HeroDice({Side(Damage, 5), Side(Damage, 5).At(TargetType::Multi), Side(Damage, 50).At(TargetType::All)});
    DefineEnemy(Foe("ghost", 5).Rolls(Side()).Passive(Effect::Cursed, {"ghost"}));
    Encounter({Foe("a", 20), Foe("witch", 5).Rolls(Side(Damage, 9)).Passive(Effect::Cursed, {"ghost"}), Foe("c", 20)});
    Begin();
    Use(0, Enemy(1));
    // Multi reaches the neighbours of its target. The reviving witch keeps her place as the
    // neighbour of a, takes nothing, and the blow does not jump over her to c.
    Use(1, Enemy(0));
    EXPECT_THAT(EnemyHealths(), ElementsAre(15, 0, 20));

    EndTurn();
    EXPECT_TRUE(Enemy(1).IsReviving());
    EndTurn();
    EXPECT_THAT(EnemyIDs(), ElementsAre("a", "ghost", "c"));
    EXPECT_THAT(recorded.reviveCounters, ElementsAre(2, 1, 0));
    EXPECT_EQ(Hero().Health(), 20);

    // The ghost carries the same curse, yet the battle is won at once instead of waiting for it to
    // revive.
    Use(2, Enemy(0));
    EXPECT_TRUE(Won());
}

TEST_F(EnemiesTest, ASpawnedEnemysDiceTakeItsPlaceInTheRow) {
    DefineEnemy(Foe("new", 5).Rolls(Side()).Rolls(Side()));
    Encounter({Foe("a", 5).Rolls(Side()), Foe("b", 5).Rolls(Side())});
    Begin();
    Enemies().SpawnEnemy("new", 1);
    // An index past the end of the row puts the enemy last.
    Enemies().SpawnEnemy("a", 7);

    std::vector<int> owners;
    // Dice are listed in the order of their owners in the row, so the two dice of the newcomer
    // belong between those of a and b.
    for (const auto& die : Battle().enemyDiceController->DiceList())
        owners.push_back(Enemies().IndexOf(*die->DieOwner()));
    EXPECT_THAT(EnemyIDs(), ElementsAre("a", "new", "b", "a"));
    EXPECT_THAT(owners, ElementsAre(0, 1, 1, 2, 3));
}

} // namespace
} // namespace Kestrun
