/*
 * Checks how a chest's Price chooses between hard currency, soft currency and free, from the
 * player's keys and the chest's own cooldown.
 */
#include "content/ContentShop.h"
#include "data/save/PlayerSettings.h"
#include "support/rules/RulesTest.h"

namespace Kestrun {
namespace {

using ChestPriceTest = RulesTest;

TEST_F(ChestPriceTest, FollowsThePlayersKeysAndTheChestsOwnTimer) {
    Start();
    auto& chests = ContentShop::Edit().chests;
    chests = {{.chestID = 1, .chest_cooldown = 8, .chest_soft_cost = 50},
              {.chestID = 2, .chest_cooldown = 8, .chest_soft_cost = 50}};
    const int keys = Shop().GetBalance(CurrencyType::Key);
    // One key more than the player holds puts the key price out of reach, so 80 hard is asked
    // instead.
    const ContentShop::ParsedChest locked{.chest_key_cost = keys + 1, .chest_hard_cost = 80};
    EXPECT_EQ(locked.Price(), (Price{CurrencyType::Hard, 80}));

    // Restarts chest 1 alone; chest 2 has the same cooldown and cost but stays free.
    PlayerSettings::ResetFreeChestTimer(1);
    EXPECT_NEAR(chests[0].TimeLeft().TotalHours(), 8, 0.01);
    EXPECT_EQ(chests[0].Price(), (Price{CurrencyType::Soft, 50}));
    EXPECT_EQ(chests[1].Price(), (Price{CurrencyType::Soft, 0}));

    // chest_cooldown counts hours, so this ends it.
    clock->Advance(TimeSpan::FromHours(8).TotalSeconds());
    App().Step();
    EXPECT_EQ(chests[0].Price(), (Price{CurrencyType::Soft, 0}));
}

} // namespace
} // namespace Kestrun
