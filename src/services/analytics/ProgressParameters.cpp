/*
 * Collects the snapshot of the player's progress that accompanies analytics events, reading saved
 * statistics, the shop's balances, the game data and the server clock. Nothing is cached, so each
 * call reflects the state at that moment. The save must be loaded and the shop manager must exist
 * before either public function that needs them is called. StageNumber also stands on its own, and
 * ProgressParameters includes its result among the rest.
 */
#include "services/analytics/ProgressParameters.h"

#include "content/ContentConstants.h"
#include "data/clock/ServerTime.h"
#include "data/heroes/Hero.h"
#include "data/save/GameData.h"
#include "data/save/PlayerSettings.h"
#include "shop/ShopManager.h"

#include <algorithm>
#include <numeric>

namespace Kestrun::Analytics {
namespace {

// Sent for both the hero's id and its tier while no hero is selected.
constexpr int NoHero = -1;

int BalanceOf(CurrencyType type) {
    return ShopManager::Instance()->GetBalance(type);
}

/// What a currency's statistics and its balance say has been spent of it.
std::int64_t Spent(CurrencyType type, std::initializer_list<int> income) {
    // Spending is derived, not counted: with incomes of 100, 50, 300 and a starting 20, a balance
    // of 170 means 300 spent. The sum starts as a 64-bit zero so that adding large int totals does
    // not overflow. An income left out of the list would lower the result.
    return std::accumulate(income.begin(), income.end(), std::int64_t{0}) - BalanceOf(type);
}

int FurthestLevel(const WorldData& world) {
    // A world without an open level still counts as being at level 1.
    int furthest = 1;
    for (const LevelData& level : world.Levels()) {
        // The last open level in the list wins, not the highest id, so this relies on the levels
        // being stored in ascending order.
        if (level.IsUnlocked())
            furthest = level.LevelID();
    }
    return furthest;
}

int HighestDieTier() {
    // Locked dice are compared too, unlike in dice_amount; with no dice the tier is 0.
    int highest = 0;
    for (const DieData& die : GameData::DiceData())
        highest = std::max(highest, die.Tier());
    return highest;
}

} // namespace

Platform::AnalyticsParameter StageNumber() {
    std::int64_t stage = 0;
    std::int64_t levelsBefore = 0;
    for (const WorldData& world : GameData::BattleData().Worlds()) {
        // A later open world overwrites the result of an earlier one. If the first world has 10
        // levels and the second is open up to level 3, the stage is 10 + 3 = 13. With no open
        // world it stays 0.
        if (world.IsUnlocked())
            stage = levelsBefore + FurthestLevel(world);
        // Locked worlds add their levels too, so that the numbering of the worlds behind them does
        // not shift.
        levelsBefore += world.NumberOfLevels();
    }
    return {"stage_number", stage};
}

Platform::AnalyticsParameters ProgressParameters() {
    using enum CurrencyType;
    const auto& constants = ContentConstants::Instance();
    const int boughtSoft = PlayerSettings::StatisticsSoftBought();
    const int adSoft = PlayerSettings::StatisticsSoftAdReward();
    const int gameSoft = PlayerSettings::StatisticsSoftGenerated();
    const int boughtHard = PlayerSettings::StatisticsHardBought();
    const int adHard = PlayerSettings::StatisticsHardAdReward();
    const int gameHard = PlayerSettings::StatisticsHardGenerated();
    // Both moments are cut to their dates, so calendar days are counted, not spans of 24 hours.
    // The 1 added below makes the first day day 1: a start late yesterday gives 2 today.
    const TimeSpan sinceStart = ServerTime::UtcNow().Date() - PlayerSettings::StatisticsDateStart().Date();
    const Ref<Hero> hero = GameData::BattleData().SelectedHero();

    return {
        {"player_realtime", sinceStart.Days() + 1},
        {"player_lifetime", PlayerSettings::StatisticsDaysCount()},
        {"gameplay_count", PlayerSettings::StatisticsGameplayCount()},
        {"iap_count", PlayerSettings::StatisticsIapCount()},
        {"ad_count", PlayerSettings::StatisticsAdCount()},
        {"keys_amount", BalanceOf(Key)},
        {"soft_state", BalanceOf(Soft)},
        {"iap_soft", boughtSoft},
        {"ad_soft", adSoft},
        {"game_soft", gameSoft},
        {"soft_spent", Spent(Soft, {boughtSoft, adSoft, gameSoft, constants.startSoft})},
        {"hard_state", BalanceOf(Hard)},
        {"iap_hard", boughtHard},
        {"ad_hard", adHard},
        {"game_hard", gameHard},
        {"hard_spent", Spent(Hard, {boughtHard, adHard, gameHard, constants.startHard})},
        StageNumber(),
        {"hero_amount", std::ranges::count_if(GameData::HeroesData(), &HeroData::IsUnlocked)},
        {"hero_id", hero ? static_cast<int>(hero->HeroID()) : NoHero},
        {"hero_tier", hero ? hero->Tier() : NoHero},
        {"dice_amount", std::ranges::count_if(GameData::DiceData(), &DieData::IsUnlocked)},
        {"dice_tier", HighestDieTier()},
        {"spells_used", PlayerSettings::StatisticsSpellsUsed()},
    };
}

} // namespace Kestrun::Analytics
