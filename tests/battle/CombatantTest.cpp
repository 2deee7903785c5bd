/*
 * Checks how a single combatant takes damage, gains stamina and dies. The first test drives a bare
 * health object and writes its events into one list, so that their order is tested along with
 * their values. The others build a battle with the shared fixture, put effects on the hero or an
 * enemy and read the figures that result.
 */
#include "battle/effects/buffs/LastingBuffs.h"
#include "battle/effects/buffs/TimedBuffs.h"
#include "battle/effects/debuffs/TimedDebuffs.h"
#include "support/rules/BattleTest.h"

namespace Kestrun {
namespace {

using enum DieActionType;
using Effect = EntityEffectType;
using testing::ElementsAre;

using CombatantTest = BattleTest;

TEST(EntityHealthTest, DamageTakesTheShieldFirstAndReportsInOrder) {
    EntityHealth health;
    health.Init(10);
    health.ModifyShield(4);
    std::vector<std::string> heard;
    health.OnShieldValueChanged.AddListener([&](int change) { heard.push_back(fmt::format("shield {}", change)); });
    health.OnHealthValueChanged.AddListener([&](int change) { heard.push_back(fmt::format("health {}", change)); });
    health.OnHealthChanged.AddListener(
        [&](const auto& change) { heard.push_back(fmt::format("lost {}", change.TotalDamageTo0())); });
    health.OnHealthEqualZero.AddListener([&] { heard.emplace_back("zero"); });

    // From 10 health and 4 shield, true damage passes the shield and leaves 9. The 7 then takes 4
    // shield and 3 health, leaving 6. A heal of 0 is silent, and one of 9 is cut to the missing 4.
    // Taking 5 from an empty shield still reports a change of 0. The last 13 leaves -3, but counts
    // as a loss of 10, down to zero.
    health.TrueDamage(1);
    health.Damage(7);
    health.Heal(0);
    health.Heal(9);
    health.ModifyShield(-5);
    health.Damage(13);
    EXPECT_THAT(heard, ElementsAre("health -1", "lost 1", "shield -4", "health -3", "lost 7", "health 4", "lost 0",
                                   "shield 0", "lost 0", "health -13", "lost 10", "zero"));
    EXPECT_EQ(health.CurrentHealth(), -3);
}

TEST_F(CombatantTest, MarkRaisesDamageBeforeHeavyCapsItAndNegativeDamageGivesNothing) {
    Encounter({Foe("golem", 20).Passive(Effect::Heavy, {"4"})});
    Begin();
    Give<MarkEffect>(Enemy(), 1);

    // The blows add up on one enemy: 20 - 3 - 4 - 4 - 0 = 9. Capping before the mark would let the
    // 10 end above 4.
    for (const auto& [dealt, taken] : {std::pair(2, 3), {3, 4}, {10, 4}, {-3, 0}})
        EXPECT_EQ(Enemy().ApplyDamage(dealt, {}).TotalDamage(), taken) << dealt;
    EXPECT_EQ(std::tuple(Enemy().Health(), Enemy().Shield()), std::tuple(9, 0));
}

TEST_F(CombatantTest, StaminaAboveTheMaximumLastsOnlyUntilAnOrdinaryGain) {
    Begin();
    // The flag lets the gain pass the maximum of 6. An ordinary gain afterwards brings the 9 back
    // down to 6.
    Hero().GainStamina(3, true);
    EXPECT_EQ(std::tuple(Hero().Stamina(), Hero().ExpectedStaminaGainValue(2)), std::tuple(9, 0));
    Hero().GainStamina(2);
    EXPECT_EQ(Hero().Stamina(), 6);

    Hero().DrainStamina(10);
    Give<DeepBreathEffect>(Hero(), 2, 1);
    Give<ExhaustedEffect>(Hero(), 1);
    Hero().GainStamina(3);
    EXPECT_EQ(Hero().Stamina(), 2);
    Give<ShortBreathEffect>(Hero());
    // Under Short Breath not even a gain that may pass the maximum adds anything.
    Hero().GainStamina(3, true);
    EXPECT_EQ(Hero().Stamina(), 2);
}

TEST_F(CombatantTest, AnEnemyStandsUntilTheDiesActionsAreDoneButTheHeroFallsAtOnce) {
    HeroDice({Side(Damage, 5).Then(Damage, 3)});
    Encounter({Foe("a", 5), Foe("b", 5).Rolls(Side(Damage, 25).Then(Damage, 15)).Rolls(Side(Damage, 1))});
    Begin();
    // The health at the moment of the report tells when death was noticed: enemy a goes from 5 to
    // 0 and on to -3 before it is reported, the hero at -5, straight after the blow.
    std::vector<int> healthsAtDeath;
    const auto listener =
        GameplayEvents::OnEntityDied.Subscribe([&](GameplayEntity& dead) { healthsAtDeath.push_back(dead.Health()); });
    Give<SecondWindEffect>(Hero(), 50);
    Use(0, Enemy());
    EndTurn();

    // The second wind is used up by the first blow, and leaves 10 for the next.
    EXPECT_THAT(healthsAtDeath, ElementsAre(-3, -5));
    EXPECT_TRUE(Lost());
}

} // namespace
} // namespace Kestrun
