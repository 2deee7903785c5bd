/*
 * Plays a level and shops in the menus through simulated touches, then restarts the game and
 * demands that the player's progress is unchanged. A map of named figures is read from the
 * managers before and after the steps, and what a step did is the difference between two readings.
 * The savings have to be granted before the first reading, or they would count as gains of the
 * level.
 */
#include "content/ContentShop.h"
#include "data/campaign/BattleManager.h"
#include "data/dice/DieManager.h"
#include "data/heroes/HeroManager.h"
#include "data/records/HeroData.h"
#include "playtest/driver/Driver.h"
#include "playtest/touch/MenuPlayer.h"
#include "shop/ShopManager.h"

#include <gmock/gmock.h>

#include <map>
#include <utility>

namespace Kestrun {
namespace {

using namespace Playtest;

constexpr HeroID Ralf = HeroID::sir_ralf;
constexpr int TowerShield = 102;
constexpr int RowanStaff = 301;
constexpr int FreeMagicChest = 31;

Die& Shield() {
    return *DieManager::Instance()->GetDie(TowerShield);
}

HeroData& RalfsRecord() {
    return HeroManager::Instance()->GetHero(Ralf)->Data();
}

/// Enough for one of each upgrade, which a single level does not pay for.
void GiveSavings() {
    DieManager::Instance()->UnlockDie(TowerShield);
    DieManager::Instance()->UnlockDie(RowanStaff);
    // The amounts are asked of the die itself, so the tier and the side stay within reach whatever
    // they require.
    Shield().CreditShards(Shield().NextTierRequiredShards());
    Shield().CreditExp(Shield().TierSideUpgradeRequiredExp(1));
    RalfsRecord().AddHero(1, 3);
    // Cards of 2 for the later merge, which turns them into one more card of 3.
    RalfsRecord().AddHero(2, ContentHeroes::Instance().GetHeroCardMultipier(3));
    ShopManager::Instance()->CreditBalance(CurrencyType::Soft, 1000, CurrencySource::Generated);
}

std::map<std::string, int> Progress() {
    std::map<std::string, int> progress{
        {"stars", BattleManager::Instance()->StarsEarnedInTotal()},
        {"newest level", BattleManager::Instance()->GetHighestLevelUnlocked(0)},
        {"gold", ShopManager::Instance()->GetBalance(CurrencyType::Soft)},
        {"chest is free", ContentShop::Instance().GetChest(FreeMagicChest)->Price().amount == 0},
        {"die tier", Shield().Tier()},
        {"die sides", Shield().NumberOfSidesUpgrades()},
        {"die experience", Shield().ExpBalance()},
        {"hero tier", RalfsRecord().UnlockedTier()},
        {"common cards", RalfsRecord().GetOwnedCopies(1)},
        {"merged cards", RalfsRecord().GetOwnedCopies(3)},
    };
    // The key is not in the list above, so its first use creates it at 0; summing over the whole
    // die list counts the shards whichever die they go to.
    for (const auto& die : DieManager::Instance()->DieList())
        progress["shards"] += die->ShardsBalance();
    return progress;
}

TEST(WholeRoundTest, WhatIsWonAndBoughtByTouchIsKeptOverARestart) {
    Driver game;
    const MenuPlayer menu(game);
    menu.Enter();
    GiveSavings();

    auto progress = Progress();
    const auto gainIn = [&](const char* figure) {
        // The new reading replaces the old one here, so a gain is counted from the previous call
        // and not from the start. A misspelt figure makes at() throw.
        const int before = std::exchange(progress, Progress()).at(figure);
        return progress.at(figure) - before;
    };

    const std::vector<int> dice{1, TowerShield, RowanStaff};
    menu.SetOut({.stage = 1, .hero = Ralf, .dice = dice});
    game.PlayMoves(500);
    menu.ReadSummary();
    EXPECT_TRUE(game.Sees("Summary/YellowRibbon"));
    EXPECT_GT(gainIn("die experience"), 0);
    EXPECT_EQ(progress["newest level"], 2);

    menu.Run(OpenChest{FreeMagicChest});
    EXPECT_GT(gainIn("shards"), 0);
    menu.Run(ForgeDie{TowerShield});
    EXPECT_EQ(gainIn("die tier"), 1);
    menu.Run(BuySide{TowerShield, 1, static_cast<int>(Shield().GetDieSides(1).front().dieSideID)});
    EXPECT_EQ(gainIn("die sides"), 1);
    menu.Run(MergeCards{Ralf, 2});
    EXPECT_EQ(gainIn("merged cards"), 1);
    menu.Run(BuyHeroTier{Ralf});
    EXPECT_EQ(gainIn("hero tier"), 1);

    game.Restart();
    menu.Enter();
    // The reading of the last gainIn, taken after the hero tier was bought, is what the restarted
    // game has to match.
    EXPECT_EQ(Progress(), progress);
    EXPECT_EQ(RalfsRecord().SelectedDiceIDs(), dice);
}

} // namespace
} // namespace Kestrun
