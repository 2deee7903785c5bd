/*
 * Keeps typed values in the integers and strings of the preferences store. Switches become 0 or 1,
 * while long numbers, lists and times become text, and keys that exist once per item are built
 * from a family name and an id. Writes stay in the store until a flush, which some setters do
 * themselves. The two distribution schemes share templates: the getters throw on a bad value,
 * while the exchange calls treat it as current.
 */
#include "data/save/PlayerSettings.h"

#include "content/ContentShop.h"
#include "data/clock/ServerTime.h"
#include "data/clock/TimerData.h"
#include "engine/storage/Preferences.h"
#include "utility/text/StringExtensions.h"

#include <fmt/compile.h>

#include <optional>
#include <stdexcept>
#include <utility>

namespace Kestrun {
namespace {

// An item must not contain this text, or it would be read back as two items.
constexpr std::string_view DefaultListSeparator = ", ";

Preferences& Store() {
    return Service<Preferences>();
}

std::string KeyOf(std::string_view family, int id) {
    return fmt::format(FMT_COMPILE("{}_{}"), family, id);
}

std::optional<DateTime> FindTime(std::string_view key) {
    return DateTime::Parse(Store().GetString(key), TimerData::Pattern);
}

/// Cut to the second, as a stored time would be.
DateTime NowToTheSecond() {
    // Rounds down to the whole second. Otherwise the first reading of a time would differ from
    // later ones, which come from the stored text.
    const auto ticks = ServerTime::Ticks();
    return DateTime::FromTicks(ticks - ticks % TimeSpan::TicksPerSecond);
}

// Stores nothing, so a timer that was never started gives a later time at each reading.
DateTime LoadTimeOrNow(std::string_view key) {
    return FindTime(key).value_or(NowToTheSecond());
}

/// An absent switch is the old scheme; none when the key holds anything but 0 or 1.
template <class Scheme>
std::optional<Scheme> FindScheme(std::string_view key) {
    constexpr int NotANumber = -1;
    // The key's presence is asked for separately, since a fallback alone could not tell an absent
    // value, which means the old scheme, from an unreadable one.
    const int stored = Store().HasKey(key) ? Store().GetInt(key, NotANumber) : 0;
    return stored == 0 || stored == 1 ? std::optional(static_cast<Scheme>(stored)) : std::nullopt;
}

template <class Scheme>
Scheme LoadScheme(std::string_view key) {
    if (const auto scheme = FindScheme<Scheme>(key))
        return *scheme;
    throw std::out_of_range(fmt::format("The preference \"{}\" is neither 0 nor 1", key));
}

template <class Scheme>
Scheme ExchangeScheme(std::string_view key, Scheme current) {
    // Has to be read before the next line overwrites it.
    const Scheme previous = FindScheme<Scheme>(key).value_or(current);
    // Old is written as 0 and the other scheme as 1. FindScheme casts these numbers straight back,
    // so the enumerators must keep those values.
    PlayerSettings::SaveBool(key, current != Scheme::Old);
    return previous;
}

} // namespace

bool PlayerSettings::HasKey(std::string_view key) {
    return Store().HasKey(key);
}

// Flushes pending writes of other keys too. Called between a migration and the writing of the
// document, it would put the new scheme on the disk ahead of the converted save, and a crash there
// would leave the save unconverted for good.
void PlayerSettings::Save() {
    Store().Save();
}

int PlayerSettings::LoadInt(std::string_view key, int fallback) {
    return Store().GetInt(key, fallback);
}

void PlayerSettings::SaveInt(std::string_view key, int value) {
    Store().SetInt(key, value);
}

std::int64_t PlayerSettings::LoadLong(std::string_view key, std::int64_t fallback) {
    return StringExtensions::ToNullLong(LoadString(key)).value_or(fallback);
}

// Stored as text because the integers that SaveInt takes are too narrow for all 64-bit values.
void PlayerSettings::SaveLong(std::string_view key, std::int64_t value) {
    SaveString(key, std::to_string(value));
}

std::string PlayerSettings::LoadString(std::string_view key, std::string_view fallback) {
    return Store().GetString(key, fallback);
}

void PlayerSettings::SaveString(std::string_view key, std::string value) {
    Store().SetString(key, std::move(value));
}

std::vector<std::string> PlayerSettings::LoadStringList(std::string_view key) {
    const std::string text = LoadString(key);
    std::vector<std::string> items;
    // For "a, b" the first separator is at 1, so "a" is taken and the search goes on from 3. No
    // other is found, the rest, "b", is taken, and the loop ends.
    for (std::size_t start = 0, end = 0; end != std::string::npos; start = end + DefaultListSeparator.size()) {
        end = text.find(DefaultListSeparator, start);
        items.push_back(text.substr(start, end - start));
    }
    return items;
}

// An empty list is stored as empty text, and so reads back as one empty item.
void PlayerSettings::SaveStringList(std::string_view key, const std::vector<std::string>& items) {
    SaveString(key, fmt::to_string(fmt::join(items, DefaultListSeparator)));
}

// Times are read strictly, field by field, so one that can be read is stored as the very text that writing it gives:
// only one that is missing or unreadable is replaced.
DateTime PlayerSettings::LoadTimeOrStoreNow(std::string_view key) {
    if (const auto stored = FindTime(key))
        return *stored;
    const DateTime now = NowToTheSecond();
    // Keeps later readings at this same moment instead of letting them move with the clock.
    SaveTime(key, now);
    return now;
}

void PlayerSettings::SaveTime(std::string_view key, DateTime time) {
    SaveString(key, time.ToString(TimerData::Pattern));
}

DiceDistribution PlayerSettings::DiceDistribution() {
    // The namespace is needed because inside the class the plain name means this function.
    return LoadScheme<Content::DiceDistribution>(PreferenceKeys::DiceDistribution);
}

// Only records the scheme and converts no dice. A later migration to the same scheme then finds
// nothing to do.
void PlayerSettings::SetDiceDistribution(Content::DiceDistribution distribution) {
    ExchangeDiceDistribution(distribution);
    Save();
}

DiceDistribution PlayerSettings::ExchangeDiceDistribution(Content::DiceDistribution current) {
    return ExchangeScheme(PreferenceKeys::DiceDistribution, current);
}

HeroesDistribution PlayerSettings::HeroesDistribution() {
    return LoadScheme<Content::HeroesDistribution>(PreferenceKeys::HeroesDistribution);
}

void PlayerSettings::SetHeroesDistribution(Content::HeroesDistribution distribution) {
    ExchangeHeroesDistribution(distribution);
    Save();
}

HeroesDistribution PlayerSettings::ExchangeHeroesDistribution(Content::HeroesDistribution current) {
    return ExchangeScheme(PreferenceKeys::HeroesDistribution, current);
}

void PlayerSettings::SetApplicationVersion(std::string version) {
    SaveString(PreferenceKeys::ApplicationVersion, std::move(version));
    Save();
}

void PlayerSettings::SetShowWhatsNewPopupScheduled(bool scheduled) {
    SaveBool(PreferenceKeys::WhatsNewScheduled, scheduled);
    Save();
}

DateTime PlayerSettings::GetFreeChestTimer(int chestID) {
    return LoadTimeOrNow(KeyOf(PreferenceKeys::FreeChestTimer, chestID));
}

void PlayerSettings::ResetFreeChestTimer(int chestID) {
    const auto* chest = ContentShop::Instance().GetChest(chestID);
    // An unknown chest leaves its timer unchanged.
    if (!chest)
        return Log::Error("Chest {} is not in the content", chestID);
    SaveTime(KeyOf(PreferenceKeys::FreeChestTimer, chestID), ServerTime::UtcNow().AddHours(chest->chest_cooldown));
}

DateTime PlayerSettings::GetXpBoostTimer(int boostID) {
    return LoadTimeOrNow(KeyOf(PreferenceKeys::XpBoostTimer, boostID));
}

void PlayerSettings::ResetXpBoostTimer(int boostID) {
    const auto* boost = ContentShop::Instance().GetConsumable(boostID);
    if (!boost)
        return Log::Error("Consumable {} is not in the content", boostID);
    // Replaces any time that is left rather than adding to it: with 2 hours left and a duration of
    // 24, the boost ends 24 hours from now.
    SaveTime(KeyOf(PreferenceKeys::XpBoostTimer, boostID), ServerTime::UtcNow().AddHours(boost->consumable_duration));
}

// With the key gone, GetXpBoostTimer gives the present time, so no time is left on the boost.
void PlayerSettings::RemoveBoost(int boostID) {
    Store().DeleteKey(KeyOf(PreferenceKeys::XpBoostTimer, boostID));
}

// The index is the reward's place and forms part of the key; the spell id is the stored value.
int PlayerSettings::GetShopAdRewardSpell(int index) {
    return LoadInt(KeyOf(PreferenceKeys::ShopAdRewardSpell, index), NoSpell);
}

void PlayerSettings::SetShopAdRewardSpell(int index, int spellID) {
    SaveInt(KeyOf(PreferenceKeys::ShopAdRewardSpell, index), spellID);
}

} // namespace Kestrun
