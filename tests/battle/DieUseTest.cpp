/*
 * Covers what happens when a die is used: which targets it may take, whom its actions reach, what
 * stops it halfway, and how keywords change its value, cost or return. A test lays out the hero's
 * dice and the enemies first, then begins the battle, uses dice and compares healths, shield and
 * stamina. Where chance matters, the faces or random values are scripted before the step that
 * draws them. Unless told otherwise, the hero here has 20 health and 6 stamina, and a side does 1
 * damage at a cost of 1.
 */
#include "battle/effects/buffs/TimedBuffs.h"
#include "battle/effects/debuffs/TimedDebuffs.h"
#include "support/rules/BattleTest.h"

namespace Kestrun {
namespace {

using enum DieActionType;
using Keyword = DieActionKeyword;
using Effect = EntityEffectType;
using testing::ElementsAre;

using DieUseTest = BattleTest;

TEST_F(DieUseTest, EachShapeReachesItsPartOfTheRow) {
    // Each row holds the shape, the index of the enemy aimed at and the healths expected
    // afterwards. The second MultiRight aims at the last enemy, which has no neighbour on its
    // right, and so hits that one alone.
    const std::vector<std::tuple<TargetType, int, std::vector<int>>> cases{
        {TargetType::Single, 1, {9, 8, 9}},     {TargetType::MultiLeft, 1, {8, 8, 9}},
        {TargetType::MultiRight, 1, {9, 8, 8}}, {TargetType::MultiRight, 2, {9, 9, 8}},
        {TargetType::Multi, 1, {8, 8, 8}},      {TargetType::All, 0, {8, 8, 8}}};
    std::vector<Side> faces;
    faces.reserve(cases.size());
    for (const auto& each : cases)
        faces.push_back(Side(Damage).At(std::get<TargetType>(each)));
    HeroDieWithFaces(faces);
    Encounter({Foe("a", 9), Foe("b", 9), Foe("c", 9)});

    int face = 0;
    for (const auto& [shape, aim, healths] : cases) {
        // Faces count from 1 and the throw happens as the battle begins, so the face must be set
        // before Begin. Leaving at the end of the loop gives the next shape unhurt enemies.
        heroFaces = {++face};
        Begin();
        Use(0, Enemy(aim));
        EXPECT_EQ(EnemyHealths(), healths) << EnumName(shape);
        Leave();
    }
}

TEST_F(DieUseTest, TauntDrawsAllButRangedSidesAndDoesNotShieldNeighbours) {
    HeroDice({Side(Damage).At(TargetType::MultiLeft), Side(Damage).With(Keyword::Ranged), Side(Heal).OnSelf()});
    Encounter({Foe("archer", 9), Foe("ox", 9).Passive(Effect::Taunt)});
    Begin();

    EXPECT_THAT(HeroDie(0).GetPossibleTargets(), ElementsAre(Target(Enemy(1))));
    EXPECT_THAT(HeroDie(1).GetPossibleTargets(), ElementsAre(Target(Hero()), Target(Enemy(0)), Target(Enemy(1))));
    EXPECT_THAT(HeroDie(2).GetPossibleTargets(), ElementsAre(Target(Hero())));
    // The refused drop costs nothing: the same die is still free to strike the taunting enemy, and
    // its shape then reaches the archer as well.
    Use(0, Enemy(0));
    EXPECT_THAT(EnemyHealths(), ElementsAre(9, 9));
    Use(0, Enemy(1));
    EXPECT_THAT(EnemyHealths(), ElementsAre(8, 8));

    Give<StunEffect>(Hero(), 1);
    EXPECT_TRUE(HeroDie(1).GetPossibleTargets().empty());
}

TEST_F(DieUseTest, OnlyASpentDieCanBeUntappedAndOnlyAFreeOneShackled) {
    HeroDice({Side(DebuffShackle), Side(UntapDice)});
    Encounter({Foe("wolf", 9).Rolls(Side(Damage, 1)).Rolls(Side(Damage, 2))});
    Begin();
    // No die has been spent yet, so there is nothing to untap.
    EXPECT_TRUE(HeroDie(1).GetPossibleTargets().empty());

    Use(0, EnemyDie(0, 1));
    EXPECT_THAT(HeroDie(1).GetPossibleTargets(), ElementsAre(Target(HeroDie(0))));
    // The spent die can still be asked for targets. The die it has shackled is no longer among
    // them.
    EXPECT_THAT(HeroDie(0).GetPossibleTargets(), ElementsAre(Target(EnemyDie(0, 0))));
    // The shackled die's 2 has dropped out of the 3 that were planned.
    EXPECT_EQ(Hero().IncomingDamage(), 1);
    EndTurn();
    EXPECT_EQ(Hero().Health(), 19);
}

TEST_F(DieUseTest, ASelfActionLandsOnTheUserOnceWhereverTheDieGoes) {
    // The keyword belongs to the action added last, so the shield goes to the hero while the
    // damage follows the aim.
    const Side side = Side(Damage, 3).Then(Shield, 2).With(Keyword::Self);
    HeroDice({side.At(TargetType::All), side});
    Encounter({Foe("a", 9), Foe("b", 9)});
    Begin();

    Use(0, Enemy());
    EXPECT_THAT(EnemyHealths(), ElementsAre(6, 6));
    EXPECT_EQ(std::tuple(Hero().Health(), Hero().Shield()), std::tuple(20, 2));
    // Aimed at the hero, the 3 damage comes first and takes the 2 shield and 1 health; then the
    // shield is raised to 2 again.
    Use(1, Hero());
    EXPECT_EQ(std::tuple(Hero().Health(), Hero().Shield()), std::tuple(19, 2));
}

TEST_F(DieUseTest, ADodgeCancelsTheRestOfADieUnlessItHitsAllButNeverTheRetaliation) {
    HeroDice({Side(Damage).Then(Damage).At(TargetType::MultiRight), Side(Damage).At(TargetType::All)});
    Encounter({Foe("nimble", 9).Passive(Effect::Thorny, {"2"}), Foe("b", 9)});
    Begin();
    Give<DodgeEffect>(Enemy(0), 1);
    Give<CounterEffect>(Enemy(0), 1);

    random.values = {0.5f, 0.5f};
    // The dodge stops both hits and spares the neighbour too. The hero still pays 2 for the thorns
    // and 1 for the counter, once for the whole die and not once per hit.
    Use(0, Enemy(0));
    EXPECT_THAT(EnemyHealths(), ElementsAre(9, 9));
    EXPECT_EQ(Hero().Health(), 17);
    // A die that hits all goes on past the dodging enemy, and the other one loses 1.
    Use(1, Enemy(0));
    EXPECT_THAT(EnemyHealths(), ElementsAre(9, 8));
}

TEST_F(DieUseTest, ALethalCounterStopsTheDieBeforeItHits) {
    HeroDice({Side(Damage).At(TargetType::All)});
    Encounter({Foe("a", 9), Foe("b", 9)});
    Begin();
    // A counter equal to the hero's whole health: it has to strike before the die's damage for
    // both enemies to stay at 9.
    Give<CounterEffect>(Enemy(0), 20);
    Use(0, Enemy(0));

    EXPECT_TRUE(Lost());
    EXPECT_THAT(EnemyHealths(), ElementsAre(9, 9));
}

TEST_F(DieUseTest, AnEnemyThatFallsToItsOwnThornsStrikesNoMore) {
    Encounter({Foe("a", 9),
               Foe("bramble", 2)
                   .Passive(Effect::Thorny, {"3"})
                   .Passive(Effect::ToxicBlast, {"4", "5"})
                   .Rolls(Side(Damage, 6)),
               Foe("c", 9)});
    Begin();
    // At 100 the daze is certain, so the enemy turns its own die on itself and meets its own
    // thorns.
    Give<DazedEffect>(Enemy(1), 100, 1);
    EndTurn();

    // Felled to -1 by its thorns, it stays short of the blast's overkill: its own blow would have taken it to -7.
    EXPECT_THAT(EnemyIDs(), ElementsAre("a", "c"));
    EXPECT_FALSE(Enemy(0).HasEffect(Effect::Venom));
    EXPECT_EQ(Hero().Health(), 20);
}

TEST_F(DieUseTest, ADazedUserMayTurnTheDieOnItself) {
    HeroDice({Side(Damage, 3), Side(Damage, 4)});
    Begin();
    Give<DazedEffect>(Hero(), 50, 1);
    // The daze is a chance in percent and takes hold when the value drawn is below it: 0.5 leaves
    // the first die on the enemy for 3, while 0.49 sends the second into the hero for 4.
    random.values = {0.5f, 0.49f};
    Use(0, Enemy());
    Use(1, Enemy());

    EXPECT_EQ(std::tuple(Enemy().Health(), Hero().Health()), std::tuple(97, 16));
}

TEST_F(DieUseTest, FollowUpComesBackAfterAKillAndFlurryAlways) {
    HeroDice({Side(Damage, 3).With(Keyword::FollowUp), Side(Damage).With(Keyword::Flurry)});
    Encounter({Foe("weak", 3), Foe("strong", 20)});
    Begin();
    // The first 3 kills the weak enemy and the die comes back. The second takes the strong one
    // from 20 to 17 and spends the die, so the third try does nothing. The two flurries take 1
    // each. Four uses cost 4 of the 6 stamina.
    for (const int die : {0, 0, 0, 1, 1})
        Use(die, Enemy());

    EXPECT_THAT(EnemyHealths(), ElementsAre(15));
    EXPECT_EQ(Hero().Stamina(), 2);
}

TEST_F(DieUseTest, KeenAndSharpLastIntoTheNextEncounter) {
    HeroDice({Side(Damage, 3).With(Keyword::Sharp).With(Keyword::Keen).Costs(3)});
    Encounter({Foe("first", 3)});
    Encounter({Foe("second", 20)});
    Begin();
    Use(0, Enemy());
    // The first use added 2 to the damage and took 2 off the cost, so this one does 5 for 1
    // stamina. After it the cost stops at 0 instead of going to -1.
    Use(0, Enemy());

    EXPECT_EQ(std::tuple(Enemy().Health(), Hero().Stamina()), std::tuple(15, 5));
    EXPECT_EQ(HeroDie(0).RolledSide().StaminaCost(), 0);
}

TEST_F(DieUseTest, BlitzIsForTheOpeningRollLuckyForAnyOtherAndNeitherPilesUp) {
    HeroDice({Side(Damage, 4).With(Keyword::Blitz), Side(Damage, 3).With(Keyword::Lucky),
              Side(Damage, 1).With(Keyword::Composed)});
    Encounter({Foe("a", 9).Rolls(Side(Damage, 2).With(Keyword::Lucky)), Foe("b", 9)});
    Begin();
    const auto values = [] {
        return std::tuple(HeroDie(0).GetActionValue(DieActionNumber::First),
                          HeroDie(1).GetActionValue(DieActionNumber::First));
    };
    EXPECT_EQ(values(), std::tuple(8, 3));
    EXPECT_EQ(HeroDie(2).GetActionValue(DieActionNumber::First), 5);

    // One reroll takes the doubling from the Blitz die, 8 to 4. Two rerolls of the Lucky die give
    // 6 and not 12, since the doubling starts from the side's own 3.
    for (const int die : {0, 1, 1})
        Reroll(die);
    EXPECT_EQ(values(), std::tuple(4, 6));
    EndTurn();
    EXPECT_EQ(values(), std::tuple(8, 3));
    // The enemy's Lucky 2 counts as 4, although its die was not rerolled.
    EXPECT_EQ(Hero().Health(), 16);
}

TEST_F(DieUseTest, TheFirstManaSideShowsSideFiveUntilSpellsAreUnlocked) {
    HeroDieWithFaces({Side(RegenMana), Side(RegenMana), Side(), Side(), Side(Shield), Side()});
    recorded.spellsUnlocked = false;
    Begin();

    // Sides are numbered from 0, so side five is index 4, the shield. The second mana side keeps
    // its own action.
    EXPECT_EQ(HeroDie(0).GetDieSide(0)->FirstAction().type, Shield);
    EXPECT_EQ(HeroDie(0).GetDieSide(1)->FirstAction().type, RegenMana);
}

TEST_F(DieUseTest, ForcedSidesServeOneRoll) {
    HeroDice({Side(Damage), Side(Damage)});
    // The battle is built but not yet run, which leaves time to force the very first throw. Forced
    // faces count from 1, the side IDs read below from 0.
    BuildBattle();
    Battle().heroDiceController->FakeNextThrow({6, 3});
    Settle();
    EXPECT_EQ(std::tuple(HeroDie(0).RolledSideID(), HeroDie(1).RolledSideID()), std::tuple(5, 2));
    EndTurn();
    EXPECT_EQ(std::tuple(HeroDie(0).RolledSideID(), HeroDie(1).RolledSideID()), std::tuple(0, 0));
}

} // namespace
} // namespace Kestrun
