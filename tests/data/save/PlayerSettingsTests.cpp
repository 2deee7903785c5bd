/*
 * Checks the texts that settings, timers, boosts and consumables leave in the preference store,
 * and how they read back. SetUp starts a loaded game, after which the tests step the clock by
 * whole hours or days and compare with noon. BoostsTest is the same fixture under a second suite
 * name, and its numbers come from the tables that SaveTest installs.
 */
#include "SaveTest.h"
#include "data/save/PlayerSettings.h"

#include <limits>

namespace Kestrun {
namespace {

using testing::ElementsAre;

class PlayerSettingsTest : public SaveTest {
protected:
    void SetUp() override {
        Restart();
        app->Step(0.5);
    }

    // The time the game clock is expected to show once SetUp is done.
    const DateTime noon{2027, 3, 10, 12};
};
using BoostsTest = PlayerSettingsTest;

TEST_F(PlayerSettingsTest, ValuesKeepTheirStoredEncodings) {
    PlayerSettings::SaveStringList("list", {"A", "", "B,C"});
    // The separator is a comma with a space, so the comma inside "B,C" does not split it on
    // loading.
    EXPECT_EQ(PlayerSettings::LoadString("list"), "A, , B,C");
    EXPECT_THAT(PlayerSettings::LoadStringList("list"), ElementsAre("A", "", "B,C"));
    EXPECT_THAT(PlayerSettings::LoadStringList("absent"), ElementsAre(""));

    constexpr auto Lowest = std::numeric_limits<std::int64_t>::min();
    PlayerSettings::SaveLong("long", Lowest);
    EXPECT_EQ(PlayerSettings::LoadLong("long"), Lowest);
    EXPECT_EQ(PlayerSettings::LoadLong("list", 9), 9);

    PlayerSettings::SaveInt("heroes_distribution", 2);
    // A stored 2 reads as false even though the default is true, while the distribution getter
    // throws for it. The setter takes another way with an unknown value: 7 is stored as 1.
    EXPECT_FALSE(PlayerSettings::LoadBool("heroes_distribution", true));
    EXPECT_THROW(PlayerSettings::HeroesDistribution(), std::out_of_range);
    PlayerSettings::SetDiceDistribution(DiceDistribution{7});
    EXPECT_EQ(OnDisk().GetInt("dice_distribution"), 1);
}

TEST_F(PlayerSettingsTest, TimesThatAreAbsentOrUnreadableAreNow) {
    PlayerSettings::SaveString("stat_date_last", "13.45.2027 nonsense");
    EXPECT_EQ(PlayerSettings::StatisticsDateLast(), noon);
    EXPECT_EQ(PlayerSettings::StatisticsDateStart(), noon);
    EXPECT_EQ(PlayerSettings::GetFreeChestTimer(7), noon);
    EXPECT_FALSE(PlayerSettings::HasKey("free_chest_timer_7"));

    // A day later both statistics dates still give the first noon, so the first reading was
    // stored. The chest timer above is merely read and leaves no key.
    app->Step(24 * 3600);
    EXPECT_EQ(PlayerSettings::StatisticsDateLast(), noon);
    EXPECT_EQ(PlayerSettings::StatisticsDateStart(), noon);
    PlayerSettings::ResetFreeChestTimer(7);
    // Chest 7 has a cooldown of eight hours, so a reset at noon on 11 March gives 20:00, written
    // with the month first.
    EXPECT_EQ(PlayerSettings::LoadString("free_chest_timer_7"), "03.11.2027 20:00:00");
}

TEST_F(BoostsTest, EachBoostCountsOnceUntilItsLatestEnd) {
    BoostsData& boosts = GameData::AccountData().BoostsData();
    EXPECT_EQ(boosts.GetXpMultiplier(), 1.f);
    boosts.ActivateBoost(0);
    boosts.ActivateBoost(1);
    EXPECT_EQ(boosts.GetXpMultiplier(), 1.75f);

    // At 13:00 the one-hour boost 1 is over. Boost 0 started again runs two hours from now, to
    // 15:00 and not 16:00, and still counts once: 1 + 0.5.
    app->Step(3600);
    boosts.ActivateBoost(0);
    EXPECT_EQ(boosts.GetXpMultiplier(), 1.5f);
    EXPECT_EQ(PlayerSettings::LoadString("xp_boost_timer_0"), "03.10.2027 15:00:00");

    boosts.ClearAllBoosts();
    EXPECT_THAT(boosts.GetActiveBoosts(), ElementsAre());
}

TEST_F(BoostsTest, EachOwnedUnitHasAnObjectOfItsType) {
    ConsumablesData& owned = GameData::AccountData().ConsumablesData();
    owned.AddConsumable(0, 3);
    owned.AddConsumable(1, 1);
    owned.RemoveConsumable(0);
    // No unit of id 5 is owned, so this changes nothing: 3 + 1 - 1 leaves three units.
    owned.RemoveConsumable(5);
    ASSERT_EQ(owned.GetConsumables().size(), 3U);
    owned.Load();

    const auto units = owned.GetConsumables();
    ASSERT_EQ(units.size(), 3U);
    EXPECT_EQ(owned.GetConsumableCount(0), 2);
    units[0]->Consume();
    EXPECT_TRUE(GameData::AccountData().BoostsData().IsActive(0));
    EXPECT_THROW(units[2]->Consume(), std::logic_error);
}

} // namespace
} // namespace Kestrun
