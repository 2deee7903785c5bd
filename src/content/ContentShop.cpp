/*
 * Lists the fields of the shop table, works out what its rows leave unsaid, and answers what an
 * offer sells, what a chest costs and which offer row fits the current price variant. After
 * loading, `FillDerived` pads the shard lists and sorts the special offers into shop variants.
 * `ParseChestsRemoteContent` can then write remote chest contents into the loaded rows, checking
 * their dice against the dice table. Lookups hand out pointers into the table's own lists.
 */
#include "content/ContentShop.h"

#include "content/ContentDice.h"
#include "content/remote/RemoteConfig.h"
#include "engine/base/Log.h"
#include "localization/LocalizationManager.h"
#include "utility/collections/Collections.h"
#include "utility/text/StringExtensions.h"

#include <algorithm>
#include <stdexcept>

namespace Content {
namespace {

/// A range of die ids comes from outside too, and must not be able to fill the memory.
constexpr std::int64_t LongestDieRange = 10'000;

// Replaces the die contents of a chest as a whole or not at all. Both lists are parsed into locals
// and checked first, so a rejected override leaves the chest, its label included, as it was.
void Apply(const Kestrun::Remote::ChestOverride& remote, ContentShop::ParsedChest& chest) {
    std::vector<int> dice = StringExtensions::ToIntArray(remote.die_shard_reward);
    std::vector<int> weights = StringExtensions::ToIntArray(remote.die_reward_chance);

    // Any of these mistakes would only show in a roll that the player has already paid for.
    const auto exists = [](int dieID) { return ContentDice::Instance().GetHeroDie(dieID) != nullptr; };
    // A weight of 0 is accepted; only negative ones are refused.
    const auto isWeight = [](int weight) { return weight >= 0; };
    // The two lists are matched by position: dice 4 and 9 with weights 70 and 30 give die 4 the
    // weight 70. Lists of different lengths would leave a die or a weight without its partner.
    if (dice.size() != weights.size() || !std::ranges::all_of(dice, exists) ||
        !std::ranges::all_of(weights, isWeight)) {
        Log::Warning("The remote contents of chest {} are ignored: each die must exist and have a weight.",
                     chest.chestID);
        return;
    }
    chest.chestLabel = remote.chest_label;
    chest.die_shards_reward = std::move(dice);
    chest.die_shards_reward_chance = std::move(weights);
    chest.die_shards_amount = remote.die_shard_amount;
}

} // namespace

// The type is read out of the offer's id, and the first match wins: an id that contains both
// "hard" and "soft" counts as hard. An id with none of the three words throws, so ask only for
// offers that sell one of these items.
ContentShop::ParsedOffer::ItemType ContentShop::ParsedOffer::GetItemType() const {
    if (StringExtensions::Contains(shop_id, "hard"))
        return ItemType::Hard;
    if (StringExtensions::Contains(shop_id, "soft"))
        return ItemType::Soft;
    if (StringExtensions::Contains(shop_id, "xp_boost"))
        return ItemType::XpBoost;
    throw std::logic_error(fmt::format("The offer {} is of no item type that is implemented.", shop_id));
}

// The table keeps the ids as text, so each call parses them again and returns a new list.
std::vector<int> ContentShop::ParsedOffer::XpBoostsIds() const {
    return StringExtensions::ParseIntList(xp_boost_id);
}

void ContentShop::ParsedOffer::Describe(Archive& archive) {
    archive.Field("shop_id", shop_id);
    archive.Field("sp_tier", sp_tier);
    archive.Field("sp_type", sp_type);
    archive.Field("hard_sprite", hard_sprite);
    archive.Field("hard_amount", hard_amount);
    archive.Field("soft_sprite", soft_sprite);
    archive.Field("soft_amount", soft_amount);
    archive.Field("currency_type", currency_type);
    archive.Field("cost_money", cost_money);
    archive.Field("xp_boost_id", xp_boost_id);
    archive.Field("key_amount", key_amount);
    archive.Field("hero_id", hero_id);
    archive.Field("die_id", die_id);
    archive.Field("pack_duration", pack_duration);
    archive.Field("description", description);
    archive.Field("title", title);
    archive.Field("title_translation", title_translation);
    archive.Field("description_translation", description_translation);
    archive.Field("type", type);
    archive.Field("bundle_id", bundle_id);
    archive.Field("label", label);
    archive.Field("ab_test", ab_test);
    archive.Field("contain_no_ads", contain_no_ads);
}

void ContentShop::ParsedSpecialOffer::FillDerived() {
    // Must come before the choice below, which counts `dieShards`. With one shard entry and three
    // in `dieExps`, the list grows to three and the offer can become a `DieShardsVariant`. The
    // list never shrinks, and `dieExps` is not padded in turn.
    dieShards.resize(std::max(dieShards.size(), dieExps.size()));

    // The order decides, as an offer may meet several conditions: one with "day" in its trigger is
    // daily even if it also brings a hero, and a hero outranks a die type.
    if (StringExtensions::Contains(triggerId, "day"))
        shopVariant = DailyVariant;
    else if (!heroId.empty())
        shopVariant = HeroVariant;
    else if (dieType != DieType::None)
        shopVariant = DieTypeVariant;
    else
        shopVariant = dieShards.size() > 1 ? DieShardsVariant : OtherVariant;
}

// Expands a list of single ids and ranges, in the order of the text. The item "3-5" gives the ends
// 3 and 5 and so the ids 3, 4 and 5, while "7" has one end, which serves as both first and last.
// Ids that appear in two items are kept twice.
std::vector<int> ContentShop::ParsedSpecialOffer::ParseDieIds(std::string_view text) {
    std::vector<int> ids;
    for (const std::string& item : StringExtensions::ToStringArray(text)) {
        const std::vector<int> ends = StringExtensions::ParseIntList(item, '-');
        // The ends are widened to 64 bits so that neither the subtraction nor the step past the
        // last id can overflow when an end lies near the limits of `int`.
        const std::int64_t first = ends.front();
        const std::int64_t last = ends.size() == 2 ? ends.back() : first;
        // This has to be checked before the loop, which would otherwise already be filling the
        // list.
        if (last - first > LongestDieRange)
            throw std::invalid_argument(fmt::format("The range of dice {} is too long.", item));
        for (std::int64_t id = first; id <= last; ++id)
            ids.push_back(static_cast<int>(id));
    }
    return ids;
}

// `shopVariant` is not listed, because `FillDerived` works it out from the other fields.
void ContentShop::ParsedSpecialOffer::Describe(Archive& archive) {
    archive.Field("id", id);
    archive.Field("duration", duration);
    archive.Field("triggerId", triggerId);
    archive.Field("chainId", chainId);
    archive.Field("productType", productType);
    archive.Field("addonLabel", addonLabel);
    archive.Field("costType", costType);
    archive.Field("bundleId", bundleId);
    archive.Field("iapPrice", iapPrice);
    archive.Field("hardCost", hardCost);
    archive.Field("soft", soft);
    archive.Field("hard", hard);
    archive.Field("key", key);
    archive.Field("heroId", heroId);
    archive.Field("heroTiers", heroTiers);
    archive.Field("heroAmounts", heroAmounts);
    archive.Field("dieType", dieType);
    archive.Field("dieIds", dieIds);
    archive.Field("dieShards", dieShards);
    archive.Field("dieExps", dieExps);
}

void ContentShop::ParsedOfferTrigger::Describe(Archive& archive) {
    archive.Field("id", id);
    archive.Field("value", value);
    archive.Field("cooldown", cooldown);
    archive.Field("resetOnPurchase", resetOnPurchase);
}

void ContentShop::ParsedConsumable::Describe(Archive& archive) {
    archive.Field("consumable_id", consumable_id);
    archive.Field("consumable_type", consumable_type);
    archive.Field("consumable_name", consumable_name);
    archive.Field("consumable_value", consumable_value);
    archive.Field("consumable_duration", consumable_duration);
}

// Null is refused before the dereference. The copy carries over the fields of the chest but starts
// with its `extraHeroTiers` cleared.
ContentShop::ParsedChest ContentShop::ParsedChest::CopyOf(const ParsedChest* chest) {
    if (!chest)
        throw std::invalid_argument("The chest to copy cannot be null.");
    ParsedChest copy = *chest;
    copy.extraHeroTiers.Clear();
    return copy;
}

// A chest that opens with keys costs either its full key price or its full hard price, never a
// mix: at a cost of 3 keys, a balance of 2 gives `chest_hard_cost`. Any other chest ignores the
// balance and is priced by the time left.
Kestrun::Price ContentShop::ParsedChest::PriceFor(int keyBalance, TimeSpan timeLeft) const {
    const auto price = [](CurrencyType currency, int amount) {
        return Kestrun::Price{currency, static_cast<float>(amount)};
    };
    if (IsKeyOpenable())
        return keyBalance >= chest_key_cost ? price(CurrencyType::Key, chest_key_cost)
                                            : price(CurrencyType::Hard, chest_hard_cost);
    // Checked before the time left, so that a chest with no cost set up throws instead of passing
    // for a free one.
    if (chest_soft_cost <= 0)
        throw std::invalid_argument(fmt::format("The chest {} has neither a key nor a soft cost.", chestID));
    // With a soft cost of 100, the chest costs 100 while time is left and 0 once it has run out.
    // The free price is still in soft currency.
    return price(CurrencyType::Soft, timeLeft > TimeSpan() ? chest_soft_cost : 0);
}

// The label serves as both the translation id and the fallback, so a label without a translation
// is shown as it stands.
std::string ContentShop::ParsedChest::ChestLabelTranslation() const {
    return TranslateOr(chestLabel, chestLabel);
}

// `extraHeroTiers` is not listed, so the files do not set it.
void ContentShop::ParsedChest::Describe(Archive& archive) {
    archive.Field("chestID", chestID);
    archive.Field("chestType", chestType);
    archive.Field("nameTranslationID", nameTranslationID);
    archive.Field("descTranslationID", descTranslationID);
    archive.Field("chestLabel", chestLabel);
    archive.Field("chestSpriteID", chestSpriteID);
    archive.Field("chest_cooldown", chest_cooldown);
    archive.Field("chest_key_cost", chest_key_cost);
    archive.Field("chest_hard_cost", chest_hard_cost);
    archive.Field("chest_soft_cost", chest_soft_cost);
    archive.Field("soft_reward", soft_reward);
    archive.Field("hard_reward", hard_reward);
    archive.Field("die_shards_reward", die_shards_reward);
    archive.Field("die_shards_reward_chance", die_shards_reward_chance);
    archive.Field("die_shards_amount", die_shards_amount);
    archive.Field("hero_reward", hero_reward);
    archive.Field("hero_reward_chance", hero_reward_chance);
    archive.Field("hero_tier_reward", hero_tier_reward);
    archive.Field("hero_tier_reward_chance", hero_tier_reward_chance);
    archive.Field("hero_reward_amount", hero_reward_amount);
    archive.Field("hero_reward_amount_chance", hero_reward_amount_chance);
}

void ContentShop::ParsedAdReward::Describe(Archive& archive) {
    archive.Field("adID", adID);
    archive.Field("softAmount", softAmount);
    archive.Field("hardAmount", hardAmount);
    archive.Field("spellIDs", spellIDs);
    archive.Field("spellAmount", spellAmount);
}

// The same `shop_id` may have one row for each price variant, so both must match: with rows for
// `ab_test` 0 and 1, variant 1 gives the second. There is no fallback to another variant; without
// a fitting row the result is null. The variant is asked for on each call.
const ContentShop::ParsedOffer* ContentShop::GetOffer(std::string_view offerID) const {
    const int variant = static_cast<int>(RemoteConfig::BundlePrices());
    const auto found = std::ranges::find_if(
        offers, [&](const ParsedOffer& offer) { return offer.shop_id == offerID && offer.ab_test == variant; });
    return found != offers.end() ? &*found : nullptr;
}

const ContentShop::ParsedChest* ContentShop::GetChest(int chestID) const {
    return FindBy(chests, &ParsedChest::chestID, chestID);
}

const ContentShop::ParsedConsumable* ContentShop::GetConsumable(int consumableID) const {
    return FindBy(consumables, &ParsedConsumable::consumable_id, consumableID);
}

void ContentShop::Describe(Archive& archive) {
    archive.Field("offers", offers);
    archive.Field("specialOffers", specialOffers);
    archive.Field("triggers", triggers);
    archive.Field("consumables", consumables);
    archive.Field("chests", chests);
    archive.Field("adRewards", adRewards);
}

// Runs for each table that is installed, whether read from files or built in code.
void ContentShop::FillDerived() {
    for (ParsedSpecialOffer& offer : specialOffers)
        offer.FillDerived();
}

// Without remote overrides the chests stay as they are. Rows are changed in place and none is
// added, so pointers to chests stay valid, but references into their die lists do not outlast a
// replacement.
void ContentShop::ParseChestsRemoteContent() {
    const auto* const overrides = RemoteConfig::ChestsContent();
    if (!overrides)
        return;
    for (const Kestrun::Remote::ChestOverride& remote : *overrides) {
        // An override for an unknown chest is skipped, and a rejected one does not stop those
        // after it. If a chest is named twice, the last accepted override stands.
        if (ParsedChest* chest = FindBy(chests, &ParsedChest::chestID, remote.chest_id))
            Apply(remote, *chest);
    }
}

} // namespace Content
