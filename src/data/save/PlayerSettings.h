#pragma once

#include "content/enums/RemoteEnums.h"
#include "data/save/PreferenceKeys.h"
#include "utility/Prelude.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Kestrun {

/// The counters, timers and flags that live in preference keys beside the save document. A write reaches the disk with
/// the next `Save` (or `GameData::Save`), unless it is said to flush. Times are those of the server clock, to the
/// second. A text that cannot be parsed reads as an absent key.
class PlayerSettings {
public:
    /// The spell id of an ad reward for which none has been drawn yet.
    static constexpr int NoSpell = -1;

    static bool HasKey(std::string_view key);
    /// Flushes the store to the disk.
    static void Save();

    static bool LoadBool(std::string_view key, bool fallback = false) { return LoadInt(key, fallback ? 1 : 0) == 1; }
    static void SaveBool(std::string_view key, bool value) { SaveInt(key, value ? 1 : 0); }
    static int LoadInt(std::string_view key, int fallback = 0);
    static void SaveInt(std::string_view key, int value);
    static std::int64_t LoadLong(std::string_view key, std::int64_t fallback = 0);
    static void SaveLong(std::string_view key, std::int64_t value);
    static std::string LoadString(std::string_view key, std::string_view fallback = {});
    static void SaveString(std::string_view key, std::string value);
    /// An absent list reads as one empty item.
    static std::vector<std::string> LoadStringList(std::string_view key);
    static void SaveStringList(std::string_view key, const std::vector<std::string>& items);

    /// The schemes that the save was last migrated to. The getters throw `std::out_of_range` on a stored value that
    /// is neither; the setters flush.
    static Content::DiceDistribution DiceDistribution();
    static void SetDiceDistribution(Content::DiceDistribution distribution);
    static Content::HeroesDistribution HeroesDistribution();
    static void SetHeroesDistribution(Content::HeroesDistribution distribution);
    /// For the migrations: these store the scheme without flushing and give the one before. An unreadable one counts
    /// as already current, since migrating a save twice would spoil it.
    static Content::DiceDistribution ExchangeDiceDistribution(Content::DiceDistribution current);
    static Content::HeroesDistribution ExchangeHeroesDistribution(Content::HeroesDistribution current);

    /// The version seen at the last start, and whether its news are still to be shown. The setters flush.
    static std::string ApplicationVersion() { return LoadString(PreferenceKeys::ApplicationVersion, "0"); }
    static void SetApplicationVersion(std::string version);
    static bool ShowWhatsNewPopupScheduled() { return LoadBool(PreferenceKeys::WhatsNewScheduled); }
    static void SetShowWhatsNewPopupScheduled(bool scheduled);

    /// When a chest is free again and when a boost ends: now, for one never used. A reset starts the content's
    /// duration.
    static DateTime GetFreeChestTimer(int chestID);
    static void ResetFreeChestTimer(int chestID);
    static DateTime GetXpBoostTimer(int boostID);
    static void ResetXpBoostTimer(int boostID);
    static void RemoveBoost(int boostID);

    /// The shop's daily ad rewards. The first reading of their next reset stores the present time.
    static DateTime ShopAdResetTime() { return LoadTimeOrStoreNow(PreferenceKeys::ShopAdResetTime); }
    static void SetShopAdResetTime(DateTime time) { SaveTime(PreferenceKeys::ShopAdResetTime, time); }
    static int ShopAdRewardCount() { return LoadInt(PreferenceKeys::ShopAdRewardCount); }
    static void SetShopAdRewardCount(int value) { SaveInt(PreferenceKeys::ShopAdRewardCount, value); }
    static int GetShopAdRewardSpell(int index);
    static void SetShopAdRewardSpell(int index, int spellID);
    static int ShopAdSpellId() { return LoadInt(PreferenceKeys::ShopAdSpellId, NoSpell); }
    static void SetShopAdSpellId(int value) { SaveInt(PreferenceKeys::ShopAdSpellId, value); }
    static bool ShopAdSpellAwarded() { return LoadBool(PreferenceKeys::ShopAdSpellAwarded); }
    static void SetShopAdSpellAwarded(bool value) { SaveBool(PreferenceKeys::ShopAdSpellAwarded, value); }
    static bool ShopCommonSpellsAwarded() { return LoadBool(PreferenceKeys::ShopCommonSpellsAwarded); }
    static void SetShopCommonSpellsAwarded(bool value) { SaveBool(PreferenceKeys::ShopCommonSpellsAwarded, value); }

    /// Lifetime statistics. The first reading of either date stores the present time.
    static DateTime StatisticsDateStart() { return LoadTimeOrStoreNow(PreferenceKeys::DateStart); }
    static DateTime StatisticsDateLast() { return LoadTimeOrStoreNow(PreferenceKeys::DateLast); }
    static void SetStatisticsDateLast(DateTime time) { SaveTime(PreferenceKeys::DateLast, time); }
    static int StatisticsAppStarts() { return LoadInt(PreferenceKeys::AppStarts); }
    static void SetStatisticsAppStarts(int value) { SaveInt(PreferenceKeys::AppStarts, value); }
    static int StatisticsDaysCount() { return LoadInt(PreferenceKeys::DaysCount); }
    static void SetStatisticsDaysCount(int value) { SaveInt(PreferenceKeys::DaysCount, value); }
    static int StatisticsGameplayCount() { return LoadInt(PreferenceKeys::GameplayCount); }
    static void SetStatisticsGameplayCount(int value) { SaveInt(PreferenceKeys::GameplayCount, value); }
    static int StatisticsIapCount() { return LoadInt(PreferenceKeys::IapCount); }
    static void SetStatisticsIapCount(int value) { SaveInt(PreferenceKeys::IapCount, value); }
    static int StatisticsAdCount() { return LoadInt(PreferenceKeys::AdCount); }
    static void SetStatisticsAdCount(int value) { SaveInt(PreferenceKeys::AdCount, value); }
    static int StatisticsSoftBought() { return LoadInt(PreferenceKeys::SoftBought); }
    static void SetStatisticsSoftBought(int value) { SaveInt(PreferenceKeys::SoftBought, value); }
    static int StatisticsSoftAdReward() { return LoadInt(PreferenceKeys::SoftAdReward); }
    static void SetStatisticsSoftAdReward(int value) { SaveInt(PreferenceKeys::SoftAdReward, value); }
    static int StatisticsSoftGenerated() { return LoadInt(PreferenceKeys::SoftGenerated); }
    static void SetStatisticsSoftGenerated(int value) { SaveInt(PreferenceKeys::SoftGenerated, value); }
    static int StatisticsHardBought() { return LoadInt(PreferenceKeys::HardBought); }
    static void SetStatisticsHardBought(int value) { SaveInt(PreferenceKeys::HardBought, value); }
    static int StatisticsHardAdReward() { return LoadInt(PreferenceKeys::HardAdReward); }
    static void SetStatisticsHardAdReward(int value) { SaveInt(PreferenceKeys::HardAdReward, value); }
    static int StatisticsHardGenerated() { return LoadInt(PreferenceKeys::HardGenerated); }
    static void SetStatisticsHardGenerated(int value) { SaveInt(PreferenceKeys::HardGenerated, value); }
    static int StatisticsSpellsUsed() { return LoadInt(PreferenceKeys::SpellsUsed); }
    static void SetStatisticsSpellsUsed(int value) { SaveInt(PreferenceKeys::SpellsUsed, value); }
    static int StatisticsEnergySpent() { return LoadInt(PreferenceKeys::EnergySpent); }
    static void SetStatisticsEnergySpent(int value) { SaveInt(PreferenceKeys::EnergySpent, value); }

private:
    static DateTime LoadTimeOrStoreNow(std::string_view key);
    static void SaveTime(std::string_view key, DateTime time);
};

} // namespace Kestrun
