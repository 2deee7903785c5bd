/*
 * Checks what die actions do to their targets. Three tables drive the attacks, the hero's support
 * actions and the actions that give an effect; the single tests after them cover repeated uses,
 * several targets and special cases. In the first two tables Aim reads the expected change before
 * Use plays the die, since the use alters the figures that the preview is worked out from.
 */
#include "battle/actions/DieAction.h"
#include "battle/effects/EffectsTest.h"

namespace Kestrun {
namespace {

using enum DieActionType;

// Builds only the die's first action and points it at the target without carrying it out. What it
// forecasts depends on the effects carried at that moment, so call it after they are given.
std::shared_ptr<DieAction> Aim(GameplayDie& die, GameplayEntity& target) {
    auto action = DieAction::CreateAction(die, DieActionNumber::First);
    action->SetTarget(target);
    return action;
}

/// An attack by a hero with 7 shield on an enemy with 20 of 21 health and 2 shield.
struct Attack {
    const char* name;
    Side side;
    std::vector<NewEffect> onHero;
    std::vector<NewEffect> onEnemy;
    int healthLost;
    // The default suits rows where the blow uses up the whole shield; rows that pass or spare the
    // shield give 0.
    int shieldLost = 2;
};

using AttackTest = EffectsTable<Attack>;

TEST_P(AttackTest, TakesWhatItsPreviewShows) {
    const Attack& attack = GetParam();
    HeroDice({attack.side});
    Encounter({Foe("ox", 21)});
    Begin();
    Hero().AddShield(7);
    Enemy().SetHealth(20, false);
    Enemy().AddShield(2);
    GiveAll(Hero(), attack.onHero);
    GiveAll(Enemy(), attack.onEnemy);

    EXPECT_EQ(Aim(HeroDie(0), Enemy())->ExpectedTargetChange(), (EntityChange{-attack.healthLost, -attack.shieldLost}));
    Use(0, Enemy());

    EXPECT_EQ(20 - Enemy().Health(), attack.healthLost);
    EXPECT_EQ(2 - Enemy().Shield(), attack.shieldLost);
}

// The damage dealt is healthLost plus shieldLost. Weak turns 5 into 3, so 2 go to the shield and 1
// to health; Mark and a critical turn 5 into 7. Sadism doubles after the critical: 3 becomes 4,
// then 8, where the other order would give 9. Blessings come before Weak: 3 + 2 + 3 is 8, then 6.
// ShieldDamage deals 4, half of the hero's 7 shield rounded up. Torment multiplies by the stress:
// 2 * 3 is 6.
const std::vector<Attack> Attacks{
    {"ShieldFirst", Side(Damage, 5), {}, {}, 3},
    {"Penetration", Side(Damage, 5).With(Keyword::Penetration), {}, {}, 5, 0},
    {"WeakRoundsDown", Side(Damage, 5), {New<WeakEffect>(1)}, {}, 1},
    {"MarkRoundsDown", Side(Damage, 5), {}, {New<MarkEffect>(1)}, 5},
    {"CriticalDamageOnEvenHealth", Side(Damage, 5).With(Keyword::CriticalDamage), {}, {}, 5},
    {"CriticalOnlyOnce", Side(Damage, 5).With(Keyword::CriticalDamage), {New<CriticalEffect>()}, {}, 5},
    {"ArmoredIsNeverCritical",
     Side(Damage, 5).With(Keyword::CriticalDamage),
     {New<CriticalEffect>()},
     {New<ArmoredEffect>(1)},
     3},
    {"SadismNeedsVenom", Side(Damage, 5).With(Keyword::Sadism), {}, {}, 3},
    {"SadismAfterCritical", Side(Damage, 3).With(Keyword::Sadism), {New<CriticalEffect>()}, {New<VenomEffect>(2)}, 6},
    {"BlessingsAddUpBeforeWeak",
     Side(Damage, 3),
     {New<BlessedEffect>(2), New<BlessAllEffect>(3), New<WeakEffect>(1)},
     {},
     4},
    {"Ossified", Side(Damage, 5).With(Keyword::Penetration), {}, {New<OssifiedEffect>(1)}, 0, 0},
    {"ShieldDamageRoundsUpAndIsNotBlessed", Side(ShieldDamage, 9), {New<BlessedEffect>(5)}, {}, 2},
    {"TormentIgnoresWeakAndCritical",
     Side(Torment, 2),
     {New<WeakEffect>(1), New<CriticalEffect>()},
     {New<StressedEffect>(3)},
     4},
    {"TormentNeedsStress", Side(Torment, 2), {}, {}, 0, 0},
};
INSTANTIATE_TEST_SUITE_P(Attacks, AttackTest, testing::ValuesIn(Attacks), RowName);

/// A side that a hero with 10 of 20 health, 3 of 6 stamina and no mana uses on itself. It costs 1.
struct Support {
    const char* name;
    Side side;
    std::vector<NewEffect> onHero;
    /// Beyond the cost, and previewed so.
    EntityChange change;
};

using SupportTest = EffectsTable<Support>;

TEST_P(SupportTest, ChangesTheHero) {
    const Support& support = GetParam();
    HeroDice({support.side});
    Begin();
    Hero().SetHealth(10, false);
    Hero().DrainStamina(3);
    Hero().DrainMana(2);
    GiveAll(Hero(), support.onHero);

    // The hero still has 3 stamina here, but the forecast already allows for the cost:
    // StaminaUpToTheMaximum expects 4, from 2 to 6, and not 3.
    EXPECT_EQ(Aim(HeroDie(0), Hero())->ExpectedTargetChange(), support.change);
    Use(0, Hero());

    // Stamina is measured from 2, which is 3 less the cost. Shield and mana start at 0, so their
    // values are the change itself.
    EXPECT_EQ((EntityChange{Hero().Health() - 10, Hero().Shield(), Hero().Stamina() - 2, Hero().CurrentMana()}),
              support.change);
}

// Deep Breath comes before Exhausted: 3 + 2 is 5, halved down to 2, where halving first would give
// 3. Mold also halves downwards, so 1 shield becomes 0 and 5 healing becomes 2. Adrenaline lets
// stamina pass its maximum of 6. Transfusion's 4 just fills the stamina, and Exert's 2 is all that
// the cost leaves. An empty change means that the hero must stay as it was.
const std::vector<Support> Supports{
    {"Placeholder", Side(empty_enum_1, 5), {}, {}},
    {"StanceOnAnotherHero", Side(Stance2, 5), {}, {}},
    {"Shield", Side(Shield, 5), {}, {.shieldChange = 5}},
    {"ShieldUnderMold", Side(Shield, 1), {New<MoldEffect>(1)}, {}},
    {"Heal", Side(Heal, 5), {}, {.healthChange = 5}},
    {"HealUnderMold", Side(Heal, 5), {New<MoldEffect>(1)}, {.healthChange = 2}},
    {"Mana", Side(RegenMana, 1), {}, {.manaChange = 1}},
    {"Drain", Side(DrainStamina, 2), {}, {.staminaChange = -2}},
    {"StaminaUpToTheMaximum", Side(RegenStamina, 9), {}, {.staminaChange = 4}},
    {"Adrenaline", Side(RegenStamina, 9).With(Keyword::Adrenaline), {}, {.staminaChange = 9}},
    {"DeepBreathBeforeExhausted",
     Side(RegenStamina, 3),
     {New<DeepBreathEffect>(2, 1), New<ExhaustedEffect>(1)},
     {.staminaChange = 2}},
    {"ShortBreath", Side(RegenStamina, 3), {New<DeepBreathEffect>(2, 1), New<ShortBreathEffect>()}, {}},
    {"Transfusion", Side(Transfusion), {}, {.healthChange = -4, .staminaChange = 4}},
    {"Exert", Side(Exert), {}, {.healthChange = 2, .staminaChange = -2}},
    {"SelfDamageIgnoresWeak", Side(Damage, 4).With(Keyword::Self), {New<WeakEffect>(1)}, {.healthChange = -4}},
};
INSTANTIATE_TEST_SUITE_P(Supports, SupportTest, testing::ValuesIn(Supports), RowName);

/// What an action of value 5 gives.
struct Gift {
    DieActionType action;
    Effect effect;
    Numbers numbers;
};

using GiftTest = EffectsTable<Gift>;

TEST_P(GiftTest, GivesItsEffect) {
    const auto [action, effect, numbers] = GetParam();
    HeroDice({Side(action, 5)});
    Begin();

    Use(0, Enemy());

    // ASSERT stops the test if the effect is missing, before the result of GetEffect is
    // dereferenced.
    ASSERT_EQ(Carried(Enemy(), effect), numbers);
    EXPECT_EQ(DieAction::GetAssociatedEffectType(action), effect);
    const bool isBuff = Enemy().GetEffect(effect)->EffectPurpose() == EntityEffectPurpose::Buff;
    // The purpose follows the effect and not the target: a buff counts as defensive even on an
    // enemy.
    EXPECT_EQ(Aim(HeroDie(0), Enemy())->Purpose(), isBuff ? DieActionPurpose::Defensive : DieActionPurpose::Offensive);
    EXPECT_EQ(Aim(HeroDie(0), Enemy())->Type(), action);
}

// In the rows of Critical, Momentum, Sticky and ShortBreath the 5 leaves no trace. Venom's second
// number is half of its first, rounded down.
const std::vector<Gift> Gifts{
    {BuffDodge, Effect::Dodge, {0, 5}},
    {BuffLeech, Effect::Leech, {0, 5}},
    {BuffCounter, Effect::Counter, {5, 1}},
    {BuffInvigorated, Effect::Invigorated, {5, 2}},
    {BuffBlessed, Effect::Blessed, {5, -1}},
    {BuffCritical, Effect::Critical, {0, 1}},
    {BuffMomentum, Effect::Momentum, {0, 1}},
    {BuffSecondWind, Effect::SecondWind, {5}},
    {BuffProtection, Effect::Protection, {1, 5}},
    {BuffDeepBreath, Effect::DeepBreath, {1, 5}},
    {DebuffMark, Effect::Mark, {0, 5}},
    {DebuffWeak, Effect::Weak, {0, 5}},
    {DebuffVenom, Effect::Venom, {5, 2}},
    {DebuffMold, Effect::Mold, {0, 5}},
    {DebuffStun, Effect::Stun, {0, 5}},
    {DebuffCripple, Effect::Crippled, {0, 5}},
    {DebuffSlow, Effect::Slow, {1, 5}},
    {DebuffExhaust, Effect::Exhausted, {0, 5}},
    {DebuffDazed, Effect::Dazed, {50, 5}},
    {DebuffCornered, Effect::Cornered, {5, 1}},
    {DebuffSticky, Effect::Sticky, {0, 1}},
    {DebuffShortBreath, Effect::ShortBreath, {0, 1}},
    {Stress, Effect::Stressed, {5}},
};
INSTANTIATE_TEST_SUITE_P(Gifts, GiftTest, testing::ValuesIn(Gifts),
                         [](const auto& info) { return EnumName(info.param.action); });

using DieActionsTest = EffectsTest;

TEST_F(DieActionsTest, CriticalDamageNeedsEvenHealth) {
    HeroDice({Side(Damage, 4).With(Keyword::CriticalDamage)});
    Encounter({Foe("ox", 9)});
    Begin();

    Use(0, Enemy());

    // 9 is odd, so the blow stays at 4; a critical one would take 6 and leave 3.
    EXPECT_EQ(Enemy().Health(), 5);
}

TEST_F(DieActionsTest, ShieldDamageWearsTheUsersShieldDown) {
    HeroDice({Side(ShieldDamage)});
    Begin();
    Hero().AddShield(7);

    Use(0, Enemy());

    EXPECT_EQ(Hero().Shield(), 5);
}

TEST_F(DieActionsTest, SelfSendsOnlyItsOwnActionToTheUser) {
    HeroDice({Side(Damage, 3).With(Keyword::Self).Then(Shield, 4)});
    Begin();

    Use(0, Enemy());

    // Damage 3 goes to the hero, while the second action lacks Self and shields the enemy aimed
    // at.
    EXPECT_EQ(Hero().Health(), 17);
    EXPECT_EQ(Hero().Shield(), 0);
    EXPECT_EQ(Enemy().Health(), 100);
    EXPECT_EQ(Enemy().Shield(), 4);
}

TEST_F(DieActionsTest, DoublingNeedsSomethingToDouble) {
    HeroDice({Side(DoubleVenom).Then(DoubleStress).At(TargetType::All)});
    Encounter({Foe("sick", 20), Foe("well", 20)});
    Begin();
    GiveAll(Enemy(0), {New<VenomEffect>(5), New<StressedEffect>(3)});

    Use(0, Enemy(0));

    EXPECT_EQ(Carried(Enemy(0), Effect::Venom), (Numbers{10, 5}));
    EXPECT_EQ(Enemy(0).EffectValue(Effect::Stressed), 6);
    EXPECT_FALSE(Enemy(1).HasEffect(Effect::Venom) || Enemy(1).HasEffect(Effect::Stressed));
}

TEST_F(DieActionsTest, StacksThatKeepGrowingStopAtTheLimit) {
    // Flurry and a cost of 0 let one die be used again and again in a turn.
    const auto repeatable = [](const Side& side) { return side.With(Keyword::Flurry).Costs(0); };
    HeroDice({repeatable(Side(DoubleVenom).Then(DoubleStress)), repeatable(Side(Bully, 9)), repeatable(Side(Stress))});
    Begin();
    GiveAll(Enemy(), {New<VenomEffect>(2), New<StressedEffect>(1)});

    // Without a limit, 2 doubled 35 times would be 2^36, beyond a 32-bit int.
    for (int round = 0; round < 35; ++round)
        Use(0, Enemy());
    // Bully turns all the stress into Blessed for the hero, so the stress found at the limit below
    // has been built up again since.
    for (int round = 0; round < 6; ++round) {
        Use(1, Enemy());
        Use(2, Enemy());
    }
    Cast(SpellID::Dissolve, Enemy());

    constexpr int Limit = EntityEffect::ValueLimit;
    EXPECT_EQ(Carried(Enemy(), Effect::Venom), (Numbers{Limit, Limit / 2}));
    EXPECT_EQ(Enemy().EffectValue(Effect::Stressed), Limit);
}

TEST_F(DieActionsTest, BullyAndTormentSpendTheStress) {
    HeroDice({Side(Bully, 2), Side(Bully, 2), Side(Torment, 2)});
    Begin();

    Use(0, Enemy());
    EXPECT_FALSE(Hero().HasEffect(Effect::Blessed));

    Give<StressedEffect>(Enemy(), 3);
    Use(1, Enemy());
    // 2 for each of the 3 stress. The first Bully found none and gave nothing.
    EXPECT_EQ(Hero().EffectValue(Effect::Blessed), 6);
    EXPECT_FALSE(Enemy().HasEffect(Effect::Stressed));

    Give<StressedEffect>(Enemy(), 1);
    Use(2, Enemy());
    EXPECT_FALSE(Enemy().HasEffect(Effect::Stressed));
    EXPECT_TRUE(Enemy().LastDamageSource().Involves(Effect::Stressed));
}

TEST_F(DieActionsTest, SilenceTakesBuffsAndCleanseDebuffsButNeitherAPassive) {
    HeroDice({Side(Silence), Side(Cleanse)});
    Encounter({Foe("ox", 20).Passive(Effect::Taunt)});
    Begin();
    GiveAll(Enemy(), {New<DodgeEffect>(1), New<BlessedEffect>(2), New<WeakEffect>(1)});

    Use(0, Enemy());
    EXPECT_FALSE(Enemy().HasEffect(Effect::Dodge) || Enemy().HasEffect(Effect::Blessed));
    EXPECT_TRUE(Enemy().HasEffect(Effect::Weak));

    Use(1, Enemy());
    EXPECT_FALSE(Enemy().HasEffect(Effect::Weak));
    // Taunt was set as a passive above; the enemy carries RemoveShield without the test giving it.
    EXPECT_TRUE(Enemy().HasEffect(Effect::Taunt) && Enemy().HasEffect(Effect::RemoveShield));
}

TEST_F(DieActionsTest, UntapBringsADieBackAndItsSecondActionFindsNoTarget) {
    HeroDice({Side(Damage), Side(UntapDice).Then(Damage, 5)});
    Begin();
    Use(0, Enemy());

    Use(1, HeroDie(0));

    EXPECT_TRUE(HeroDie(0).CanBeUsed());
    // The second action's 5 damage must not fall back on the owner of the untapped die.
    EXPECT_EQ(Hero().Health(), 20);
}

TEST_F(DieActionsTest, ManaAndStancesDoNothingToAnEnemy) {
    HeroDice({Side(RegenMana).Then(Stance1)});
    Begin();
    Hero().DrainMana(2);

    Use(0, Enemy());

    // The die is spent even though neither action did anything.
    EXPECT_FALSE(HeroDie(0).CanBeUsed());
    EXPECT_EQ(Hero().CurrentMana(), 0);
    EXPECT_FALSE(Enemy().HasEffect(Effect::Stance1) || Hero().HasEffect(Effect::Stance1));
}

} // namespace
} // namespace Kestrun
