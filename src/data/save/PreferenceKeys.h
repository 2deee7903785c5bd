/*
 * Names the stored preferences in one place, so that code which reads and code which writes a
 * value use the same text. The text is what finds a value: changing it makes the existing value
 * look absent and brings in the reader's fallback, while a constant can be renamed freely.
 */
#pragma once

#include <string_view>

/// The preference keys that the player's data keeps beside the save document. They are part of the stored format.
namespace Kestrun::PreferenceKeys {

inline constexpr std::string_view NoAdsActive = "local_noAdsActive";
inline constexpr std::string_view NoEnergyActive = "local_noEnergyActive";
inline constexpr std::string_view DiceDistribution = "dice_distribution";
// An absent value counts as the old scheme. If this text changed, a save already in the new scheme
// would be converted again, taking a hero from tier 4 to 10.
inline constexpr std::string_view HeroesDistribution = "heroes_distribution";
inline constexpr std::string_view WhatsNewScheduled = "show_whats_new_popup_scheduled";
inline constexpr std::string_view ApplicationVersion = "application_version";

inline constexpr std::string_view ShopAdResetTime = "shop_ad_timer";
inline constexpr std::string_view ShopAdRewardCount = "shop_ad_rewarded_count";
// A single key, apart from the family below whose text differs only slightly.
inline constexpr std::string_view ShopAdSpellId = "shop_ad_spell_id";
inline constexpr std::string_view ShopAdSpellAwarded = "shop_ad_spell_awarded";
inline constexpr std::string_view ShopCommonSpellsAwarded = "shop_common_spells_awarded";

// Each of these begins a family of keys, followed by "_" and an id.
inline constexpr std::string_view XpBoostTimer = "xp_boost_timer";
inline constexpr std::string_view FreeChestTimer = "free_chest_timer";
// Followed by the reward's index, as in "shop_ad_rewarded_spell_0", and not by a spell id.
inline constexpr std::string_view ShopAdRewardSpell = "shop_ad_rewarded_spell";

// The two dates are stored as text, the counters after them as integers.
inline constexpr std::string_view DateStart = "stat_date_start";
inline constexpr std::string_view DateLast = "stat_date_last";
inline constexpr std::string_view AppStarts = "stat_app_start";
inline constexpr std::string_view DaysCount = "stat_days_count";
inline constexpr std::string_view GameplayCount = "stat_game_count";
inline constexpr std::string_view IapCount = "stat_iap_count";
inline constexpr std::string_view AdCount = "stat_ad_count";
inline constexpr std::string_view SoftBought = "stat_soft_bought";
inline constexpr std::string_view SoftAdReward = "stat_soft_ad_reward";
inline constexpr std::string_view SoftGenerated = "stat_soft_generated";
inline constexpr std::string_view HardBought = "stat_hard_bought";
inline constexpr std::string_view HardAdReward = "stat_hard_ad_reward";
inline constexpr std::string_view HardGenerated = "stat_hard_generated";
inline constexpr std::string_view SpellsUsed = "stat_spells_used";
inline constexpr std::string_view EnergySpent = "stat_energy_used";

} // namespace Kestrun::PreferenceKeys
