/*
 * Plays short battles with one hero's passive at a time and checks the resulting shield, health,
 * dice and effects. PlayAs writes the hero and passive values into the battle's data, so it comes
 * before Begin, as do the dice and foes. Where chance decides, the test scripts the random
 * numbers. StancesTest folds this set-up into BeginIn, with the stances on die 0 and the die under
 * test at index 1.
 */
#include "battle/actions/DieAction.h"
#include "battle/effects/EffectsTest.h"
#include "battle/phases/PlayerActionsPhase.h"
#include "battle/uniques/HeroVizago.h"

namespace Kestrun {
namespace {

using enum DieActionType;
using testing::ElementsAre;

class HeroUniquesTest : public EffectsTest {
protected:
    void PlayAs(HeroID hero, std::vector<int> passiveValues) {
        heroID = hero;
        HeroRow().heroPassive = std::move(passiveValues);
    }
};

TEST_F(HeroUniquesTest, SirRalfIsShieldedAtEveryStartOfATurn) {
    PlayAs(HeroID::sir_ralf, {3});
    Begin();
    EXPECT_EQ(Hero().Shield(), 3);

    // The spell brings on another start of a turn, so the passive adds its 3 again: 3 + 3 = 6.
    Cast(SpellID::Clockwork, Hero());
    EXPECT_EQ(Hero().Shield(), 6);

    Leave();
    // The event is reached through the class and not through a battle, so a listener that the
    // passive left behind would outlive its battle.
    EXPECT_FALSE(PlayerActionsPhase::OnPhaseStart.HasListeners());
}

TEST_F(HeroUniquesTest, HortusPoisonsOneEnemyEachTurn) {
    PlayAs(HeroID::hortus, {2});
    Encounter({Foe("a", 20), Foe("b", 20), Foe("c", 20)});
    // Index 2 is picked on the first turn and 0 on the second, so c and a lose 2 each and b keeps
    // its 20.
    random.integers = {2, 0};
    Begin();

    EndTurn();
    EndTurn();

    EXPECT_THAT(EnemyHealths(), ElementsAre(18, 20, 18));
}

TEST_F(HeroUniquesTest, DeidresBonusStartsAtItsThresholdAndIsMultiplied) {
    PlayAs(HeroID::deidre, {50, 3});
    HeroDice({Side(Damage, 1), Side(Damage, 5)});
    Begin();
    Enemy().SetHealth(51, false);

    Use(0, Enemy());
    Give<CriticalEffect>(Hero());
    Use(1, Enemy());

    // At 51 the hit of 1 gets no bonus and leaves 50, which already meets the threshold. The
    // second hit is (5 + 3) * 1.5 = 12; a bonus added after the critical would come to less.
    EXPECT_EQ(Enemy().Health(), 50 - 12);
}

TEST_F(HeroUniquesTest, JarvoIsStrongerWhenLowButNotAgainstHimself) {
    PlayAs(HeroID::jarvo, {2, 10});
    HeroDice(
        {Side(Shield, 3), Side(Damage, 1).With(Keyword::Self).With(Keyword::Penetration).OnSelf(), Side(Shield, 3)});
    Begin();
    Hero().SetHealth(11, false);

    // Die 0 acts at 11 health and gives the plain 3. Die 1 must penetrate that shield to bring him
    // to the limit of 10, so that die 2 gives 3 + 2 = 5.
    Use(0, Hero());
    Use(1, Hero());
    Use(2, Hero());

    EXPECT_EQ(Hero().Shield(), 3 + 5);
    EXPECT_EQ(HeroDie(1).GetActionValue(DieActionNumber::First), 1);
}

TEST_F(HeroUniquesTest, UshmaIsHealedOnlyByATormentThatHurts) {
    PlayAs(HeroID::ushma, {4});
    HeroDice({Side(Torment, 2).With(Keyword::Flurry)});
    Begin();
    Hero().SetHealth(5, false);
    Enemy().AddShield(9);

    Give<StressedEffect>(Enemy(), 1);
    Use(0, Enemy());
    GiveAll(Enemy(), {New<StressedEffect>(1), New<OssifiedEffect>(1)});
    Use(0, Enemy());

    // 5 + 4 = 9 means that the two uses together healed exactly once.
    EXPECT_EQ(Hero().Health(), 9);
}

/// The stance hero with a second die. His stances dodge 40 %, restore 2 stamina, reduce damage by 3 and add 2 rerolls.
class StancesTest : public HeroUniquesTest {
protected:
    void BeginIn(VizagoStanceType stance, const Side& secondDie, const Foe& foe) {
        PlayAs(HeroID::vizago, {5});
        content.heroes.heroVizago.startingStance = stance;
        HeroDieWithFaces({Side(Stance1, 40).OnSelf(), Side(Stance2, 2).OnSelf(), Side(Stance3, 3).OnSelf(),
                          Side(Stance4, 2).OnSelf()});
        HeroDice({secondDie});
        Encounter({foe});
        Begin();
    }

    static std::vector<DieActionType> Faces() {
        std::vector<DieActionType> faces;
        for (const auto& side : HeroDie(0).DieSides())
            faces.push_back(side->FirstAction().type);
        return faces;
    }
};

TEST_F(StancesTest, ASwitchStressesTheEnemiesAndPutsTheOtherStancesOnTheDie) {
    BeginIn(VizagoStanceType::Stance2, Side(Damage), Foe("ox", 20));
    // The current stance is left off, and the other three fill two faces each.
    EXPECT_THAT(Faces(), ElementsAre(Stance1, Stance1, Stance3, Stance3, Stance4, Stance4));
    Give<BlessedEffect>(Hero(), 9);

    Use(0, Hero());

    EXPECT_THAT(Faces(), ElementsAre(Stance2, Stance2, Stance3, Stance3, Stance4, Stance4));
    EXPECT_EQ(dynamic_cast<HeroVizago&>(*Hero().HeroUnique()).CurrentStance(), VizagoStanceType::Stance1);
    // The blessing of 9 must not count towards a stance: the dodge stays 40 and not 49.
    EXPECT_EQ(Hero().EffectValue(Effect::Stance1), 40);
    EXPECT_FALSE(Hero().HasEffect(Effect::Stance2) || Hero().HasEffect(Effect::Blessed));
    EXPECT_EQ(Enemy().EffectValue(Effect::Stressed), 5);
}

TEST_F(StancesTest, WhiteMayDodgeDebuffsAndRefusesBuffs) {
    BeginIn(VizagoStanceType::Stance1, Side(BuffCritical),
            Foe("hag", 20).Rolls(Side(DebuffWeak, 2).Then(DebuffMark, 2)));

    Use(1, Hero());
    // A dodge of 40 % includes its limit: 0.4 dodges the weakness, while 0.41 lets the mark
    // through.
    random.values = {0.4f, 0.41f};
    EndTurn();

    EXPECT_FALSE(Hero().HasEffect(Effect::Critical) || Hero().HasEffect(Effect::Weak));
    EXPECT_TRUE(Hero().HasEffect(Effect::Mark));
}

TEST_F(StancesTest, YellowPaysForRerollsAndGainsFromEveryLossEvenAFadingShield) {
    BeginIn(VizagoStanceType::Stance2, Side(Shield, 5).Costs(4), Foe("wolf", 20).Rolls(Side(Damage, 1)));

    Reroll(1);
    Use(1, Hero());
    EXPECT_EQ(Hero().Stamina(), 1);

    EndTurn();
    // The wolf's hit takes 1 of the 5 shield and the other 4 fade later. Those are two losses, and
    // each restores 2 stamina.
    EXPECT_EQ(Hero().Stamina(), 1 + 2 + 2);
}

TEST_F(StancesTest, RedReducesEachAttackToNoLessThanNothing) {
    BeginIn(VizagoStanceType::Stance3, Side(Damage), Foe("wolf", 20).Rolls(Side(Damage, 1)).Rolls(Side(Damage, 5)));

    EXPECT_EQ(DieAction::CreateTargetActions(EnemyDie(0, 0), Hero()).at(0)->ExpectedTargetChange(),
              EntityChange{.staminaChange = -1});
    // The reduction of 3 applies to each attack, with a floor of zero: 1 becomes 0 and 5 becomes
    // 2. Taken from the sum of 6, it would leave 3.
    EXPECT_EQ(Hero().IncomingDamage(), 2);
    EndTurn();

    EXPECT_EQ(Hero().Health(), 18);
    EXPECT_EQ(Hero().Stamina(), 4);
}

TEST_F(StancesTest, GreenTradesStaminaForRerollsThatOutlastItForOneTurn) {
    BeginIn(VizagoStanceType::Stance4, Side(Damage), Foe("ox", 20));
    const HeroDiceController& dice = *Battle().heroDiceController;

    Use(0, Hero());
    EXPECT_EQ(Hero().Stamina(), 4);
    // The usual 2 rerolls and the stance's 2 last out the turn, although the switch has already
    // ended the stance.
    EXPECT_EQ(dice.RollsLeft(HeroDie(1)), 4);

    EndTurn();
    EXPECT_EQ(dice.RollsLeft(HeroDie(1)), 2);
}

TEST_F(StancesTest, TheBattleCanBeLeftInGreen) {
    BeginIn(VizagoStanceType::Stance4, Side(Damage), Foe("ox", 20));

    Leave();
    Begin();

    // Again 2 + 2: nothing from the battle that was left is added on top.
    EXPECT_EQ(Battle().heroDiceController->RollsLeft(HeroDie(1)), 4);
}

} // namespace
} // namespace Kestrun
