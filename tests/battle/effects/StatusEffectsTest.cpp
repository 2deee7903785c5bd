/*
 * Checks how buffs and debuffs stack, when they run out and what they do to dice, health, stamina
 * and shields. Two tables drive the repetitive part: one row of lifetimes is played on the hero
 * and then on the enemy, and one row of next-die buffs is played against a side that spares the
 * buff and one that spends it. The single battles after them cover rules that depend on several
 * effects or on the order within a turn.
 */
#include "battle/actions/DieAction.h"
#include "battle/effects/EffectsTest.h"

namespace Kestrun {
namespace {

using enum DieActionType;

// The first two are relative to the bearer, so the phase they stand for swaps between hero and
// enemy. WithEnemyTurn means the enemy phase for both bearers.
enum class Ends { WithOwnTurn, WithOpponentsTurn, WithEnemyTurn, Never };

/// Two effects of one type, what they stack to, and whose turn takes the result away.
struct Life {
    // Becomes part of the test's name, so it must be unique within the table and free of spaces
    // and punctuation.
    const char* name;
    NewEffect first;
    NewEffect second;
    // Its duration is also the number of the turn in which the effect is expected to end.
    Numbers stacked;
    Ends ends;
    bool showsDuration = true;
};

class LifeTest : public EffectsTable<Life> {
protected:
    /// A turn's number, and the phase of that turn.
    using Moment = std::optional<std::pair<int, GameplayPhaseType>>;

    // Mark stacked to 3 turns ends in turn 3: in the player's phase on the hero, in the enemy's
    // phase on the enemy. Dodge, which ends with the opponent's turn, has the two phases the other
    // way round.
    static Moment ExpectedEnd(bool onHero) {
        const Life& life = GetParam();
        if (life.ends == Ends::Never)
            return std::nullopt;
        const bool withPlayerTurn = life.ends == (onHero ? Ends::WithOwnTurn : Ends::WithOpponentsTurn);
        return {{life.stacked.duration,
                 withPlayerTurn ? GameplayPhaseType::PlayerActions : GameplayPhaseType::EnemyActions}};
    }

    // Turns count from 1 for each bearer, however long the battle has already run. Four turns
    // outlast the longest duration in the table, so an effect still there by then yields no
    // moment, which is what Never expects.
    Moment PlayUntilGone(GameplayEntity& bearer, Effect type) {
        Moment end;
        int turn = 1;
        // Effects can change several times in a turn; only the first time the type is missing is
        // kept. The turn is read through a reference, so it is the number of the turn being
        // played.
        const auto watch = bearer.OnEffectsChanged.Subscribe([&] {
            if (!end && !bearer.HasEffect(type))
                end = {turn, Phases().CurrentPhaseType()};
        });
        for (; !end && turn <= 4; ++turn)
            EndTurn();
        return end;
    }
};

TEST_P(LifeTest, StacksAndRunsOutOnEitherSide) {
    const Life& life = GetParam();
    Begin();
    const Effect type = life.first()->Type();

    for (GameplayEntity* bearer : std::initializer_list<GameplayEntity*>{&Hero(), &Enemy()}) {
        SCOPED_TRACE(bearer->IsHero() ? "on the hero" : "on the enemy");
        GiveAll(*bearer, {life.first, life.second});

        // Stops here on a mismatch, because the next line reads the effect without checking that
        // the bearer has one.
        ASSERT_EQ(Carried(*bearer, type), life.stacked);
        EXPECT_EQ(bearer->GetEffect(type)->DisplayDuration(), life.showsDuration);
        EXPECT_EQ(PlayUntilGone(*bearer, type), ExpectedEnd(bearer->IsHero()));
    }
}

using enum Ends;
// Rows hold factories, so no effect is made before a battle runs and both bearers get fresh ones.
// Stacking differs by type: Mark adds durations (1 + 2 = 3), Slow does too but keeps the first
// value, Counter adds values (2 + 3 = 5), Blessed keeps the first. Venom of 3 and 5 gives not 8
// but 6, three turns at 2 each.
const std::vector<Life> Lives{
    {"Mark", New<MarkEffect>(1), New<MarkEffect>(2), {0, 3}, WithOwnTurn},
    {"Weak", New<WeakEffect>(1), New<WeakEffect>(2), {0, 3}, WithOwnTurn},
    {"Mold", New<MoldEffect>(1), New<MoldEffect>(2), {0, 3}, WithOwnTurn},
    {"Crippled", New<CrippledEffect>(1), New<CrippledEffect>(2), {0, 3}, WithOwnTurn},
    {"Exhausted", New<ExhaustedEffect>(1), New<ExhaustedEffect>(2), {0, 3}, WithOwnTurn},
    {"Stun", New<StunEffect>(3), New<StunEffect>(1), {0, 1}, WithOwnTurn},
    {"Venom", New<VenomEffect>(3), New<VenomEffect>(5), {6, 3}, WithOwnTurn, false},
    {"Slow", New<SlowEffect>(1, 1), New<SlowEffect>(4, 2), {1, 3}, WithOwnTurn},
    {"Cornered", New<CorneredEffect>(2, 1), New<CorneredEffect>(4, 1), {2, 2}, WithOwnTurn, false},
    {"Dazed", New<DazedEffect>(50, 1), New<DazedEffect>(50, 1), {50, 2}, WithOwnTurn},
    {"Sticky", New<StickyEffect>(), New<StickyEffect>(), {0, 1}, WithOwnTurn},
    {"ShortBreath", New<ShortBreathEffect>(), New<ShortBreathEffect>(), {0, 1}, WithOwnTurn},
    {"DeepBreath", New<DeepBreathEffect>(2, 1), New<DeepBreathEffect>(1, 3), {2, 3}, WithOwnTurn},
    {"Dodge", New<DodgeEffect>(1), New<DodgeEffect>(2), {0, 3}, WithOpponentsTurn},
    {"Counter", New<CounterEffect>(2), New<CounterEffect>(3), {5, 1}, WithOpponentsTurn, false},
    {"BlessedAll", New<BlessAllEffect>(2), New<BlessAllEffect>(3), {2, 1}, WithOpponentsTurn, false},
    {"Ossified", New<OssifiedEffect>(1), New<OssifiedEffect>(2), {0, 1}, WithOpponentsTurn},
    {"Armored", New<ArmoredEffect>(1), New<ArmoredEffect>(1), {0, 2}, WithEnemyTurn},
    {"Leech", New<LeechEffect>(1), New<LeechEffect>(2), {0, 1}, Never},
    {"Critical", New<CriticalEffect>(), New<CriticalEffect>(), {0, 1}, Never},
    {"Momentum", New<MomentumEffect>(), New<MomentumEffect>(), {0, 1}, Never},
    {"Blessed", New<BlessedEffect>(2), New<BlessedEffect>(4), {2, -1}, Never, false},
    {"Protection", New<ProtectionEffect>(1), New<ProtectionEffect>(2), {1, 1}, Never},
    {"SecondWind", New<SecondWindEffect>(30), New<SecondWindEffect>(50), {30}, Never},
    {"Stressed", New<StressedEffect>(2), New<StressedEffect>(3), {5}, Never, false},
    {"Focused", New<FocusedEffect>(1, 3, 2), New<FocusedEffect>(1, 3, 2), {2}, Never, false},
};
INSTANTIATE_TEST_SUITE_P(Effects, LifeTest, testing::ValuesIn(Lives), RowName);

/// A buff for the next die, a side that leaves it alone, and one that uses it up.
struct NextDie {
    const char* name;
    NewEffect buff;
    Side ignored;
    Side consuming;
};

using NextDieTest = EffectsTable<NextDie>;

TEST_P(NextDieTest, WaitsForTheBearersRightDie) {
    const NextDie& row = GetParam();
    HeroDice({row.ignored, row.consuming});
    // The wolf attacks as well, so a buff that reacted to anyone's die would be gone before the
    // hero's second one.
    Encounter({Foe("wolf", 20).Rolls(Side(Damage))});
    Begin();
    const auto buff = row.buff();
    Hero().AddEffect(buff);

    Use(0, Enemy());
    EndTurn();
    EXPECT_TRUE(Hero().HasEffect(buff->Type()));

    Use(1, Enemy());
    EXPECT_FALSE(Hero().HasEffect(buff->Type()));
}

// Critical and Blessed are consumed by the second action of a side, so the whole side has to be
// looked at and not just its first action.
const std::vector<NextDie> NextDice{
    {"Leech", New<LeechEffect>(1), Side(Torment), Side(ShieldDamage)},
    {"Critical", New<CriticalEffect>(), Side(Shield), Side(DebuffMark).Then(Damage)},
    {"Blessed", New<BlessedEffect>(2), Side(ShieldDamage), Side(DebuffMark).Then(Stress)},
    {"Momentum", New<MomentumEffect>(), Side(), Side(Cleanse)},
};
INSTANTIATE_TEST_SUITE_P(Buffs, NextDieTest, testing::ValuesIn(NextDice), RowName);

using StatusEffectsTest = EffectsTest;

TEST_F(StatusEffectsTest, VenomPassesTheShieldAndFadesInSteps) {
    Encounter({Foe("a", 20), Foe("b", 20), Foe("c", 20)});
    Begin();
    Give<VenomEffect>(Enemy(0), 5);
    Give<VenomEffect>(Enemy(1), 1);
    GiveAll(Enemy(2), {New<VenomEffect>(2), New<MarkEffect>(1)});
    Give<VenomEffect>(Hero(), 2);
    Hero().AddShield(5);

    EndTurn();
    // The marked enemy loses 3 to a venom of 2. After the first tick of 5 only one turn at 2
    // remains, hence 13 in the end. The hero's shield of 5 does not stop the venom.
    EXPECT_EQ(EnemyHealths(), (std::vector{15, 19, 17}));
    EndTurn();
    EndTurn();
    EXPECT_EQ(EnemyHealths(), (std::vector{13, 19, 17}));
    EXPECT_EQ(Hero().Health(), 18);
}

TEST_F(StatusEffectsTest, InvigoratedFadesAtTheStartOfEachTurn) {
    HeroRow().heroStamina = 10;
    Begin();
    // Starting from zero makes the gain visible: 5 in the first turn, 2 in the second, nothing in
    // the third.
    Hero().DrainStamina(10);
    Give<StaminaRegenEffect>(Hero(), 5);

    for (const int stamina : {5, 7, 7}) {
        EndTurn();
        EXPECT_EQ(Hero().Stamina(), stamina);
    }
    EXPECT_FALSE(Hero().HasEffect(Effect::Invigorated));
}

TEST_F(StatusEffectsTest, AShieldLastsThroughTheOpponentsTurn) {
    Encounter({Foe("wolf", 20).Rolls(Side(Damage, 4)).Rolls(Side(Shield, 3).OnSelf())});
    Begin();
    Hero().AddShield(6);

    EndTurn();
    EXPECT_EQ(Hero().Health(), 20);
    // The 4 damage leaves 2 of the shield, and that rest expires when the hero's turn comes round.
    EXPECT_EQ(Hero().Shield(), 0);
    EXPECT_EQ(Enemy().Shield(), 3);

    EndTurn();
    // Still 3 and not 6: the old shield runs out before the wolf raises the new one.
    EXPECT_EQ(Enemy().Shield(), 3);
}

TEST_F(StatusEffectsTest, LeechHealsForEveryTargetButNotForShieldOrOverkill) {
    HeroDice({Side(Damage, 5).At(TargetType::All)});
    Encounter({Foe("frail", 2), Foe("ox", 20)});
    Begin();
    // Leaves room below the maximum, so that the healing is not cut off.
    Hero().SetHealth(5, false);
    Enemy(0).AddShield(2);
    Give<LeechEffect>(Hero(), 1);
    EXPECT_EQ(DieAction::CreateTargetActions(HeroDie(0), Enemy(0)).at(0)->ExpectedSourceChange().healthChange, 5);

    Use(0, Enemy(0));

    // The frail enemy takes 2 on its shield and 2 on its health, with 1 left over, and only the 2
    // health count. The ox adds 5.
    EXPECT_EQ(Hero().Health(), 5 + 2 + 5);
}

TEST_F(StatusEffectsTest, ADieUsesUpTheMomentumThatItGivesItsUser) {
    HeroDice({Side(BuffMomentum).OnSelf()});
    Begin();

    Use(0, Hero());

    // The side still costs 1 of 6 stamina, so the momentum it grants does not pay for it, yet is
    // spent.
    EXPECT_EQ(Hero().Stamina(), 5);
    EXPECT_FALSE(Hero().HasEffect(Effect::Momentum));
}

TEST_F(StatusEffectsTest, SlowRaisesTheCostThatCrippledTakesInHealthAndMomentumWaivesBoth) {
    HeroDice({Side(Damage).Costs(2), Side(Damage).Costs(2).With(Keyword::Momentum)});
    Begin();
    Hero().AddShield(5);
    GiveAll(Hero(), {New<SlowEffect>(1, 1), New<CrippledEffect>(1)});

    Use(0, Enemy());
    Use(1, Enemy());

    // The first die costs 2 + 1 = 3 stamina and as much health, past the shield. The second costs
    // neither.
    EXPECT_EQ(Enemy().Health(), 98);
    EXPECT_EQ(Hero().Stamina(), 3);
    EXPECT_EQ(Hero().Health(), 17);
}

TEST_F(StatusEffectsTest, StickyForbidsRerollsForOneTurn) {
    Encounter({Foe("slug", 20).RollsFaces({Side(DebuffSticky), Side()})});
    // Faces count from 1: the slug rolls the sticky side for the first turn and the blank one for
    // the second.
    enemyFaces = {1, 2};
    Begin();

    EndTurn();
    EXPECT_FALSE(Battle().CanReroll());
    EndTurn();
    EXPECT_TRUE(Battle().CanReroll());
}

TEST_F(StatusEffectsTest, SecondWindForgivesTheOverkillOnce) {
    Encounter({Foe("giant", 20).Rolls(Side(Damage, 50))});
    Begin();
    Give<SecondWindEffect>(Hero(), 33);

    EndTurn();
    // 33 percent of 20 health is 6.6, rounded down. The second blow finds no effect left.
    EXPECT_EQ(Hero().Health(), 6);

    EndTurn();
    EXPECT_TRUE(Lost());
}

TEST_F(StatusEffectsTest, EnoughFocusBecomesABlessing) {
    HeroDice({Side(Damage).With(Keyword::Focus).With(Keyword::Flurry)});
    Begin();

    Use(0, Enemy());
    Use(0, Enemy());
    EXPECT_FALSE(Hero().HasEffect(Effect::Blessed));

    // The third use turns the focus into the blessing; the two before it only build it up.
    Use(0, Enemy());
    EXPECT_EQ(Hero().EffectValue(Effect::Blessed), 2);
    EXPECT_FALSE(Hero().HasEffect(Effect::Focused));
}

TEST_F(StatusEffectsTest, ShacklesShareOneEffectAndHoldForOneTurn) {
    HeroDice({Side(DebuffShackle), Side(DebuffShackle)});
    Encounter({Foe("hydra", 20).Rolls(Side(Damage, 1)).Rolls(Side(Damage, 2)).Rolls(Side(Damage, 4))});
    Begin();

    Use(0, EnemyDie(0, 0));
    Use(1, EnemyDie(0, 2));
    EXPECT_TRUE(EnemyDie(0, 0).Shackled() && EnemyDie(0, 2).Shackled());

    EndTurn();
    // Only the middle die is free in the first turn: 20 - 2. In the next all three strike: 18 - 1
    // - 2 - 4 = 11.
    EXPECT_EQ(Hero().Health(), 18);
    EndTurn();
    EXPECT_EQ(Hero().Health(), 11);
}

TEST_F(StatusEffectsTest, AShackleThatProtectionAbsorbsStillTapsTheDie) {
    HeroDice({Side(DebuffShackle)});
    Encounter({Foe("wolf", 20).Rolls(Side(Damage, 3))});
    Begin();
    Give<ProtectionEffect>(Enemy(), 1);

    Use(0, EnemyDie(0));

    // Protection is used up and keeps the effect off the wolf, but the die itself is spent all the
    // same.
    EXPECT_FALSE(Enemy().HasEffect(Effect::Protection) || Enemy().HasEffect(Effect::Shackled));
    EXPECT_FALSE(EnemyDie(0).CanBeUsed());
}

} // namespace
} // namespace Kestrun
