/*
 * Ties the JSON documents to their records in two ways. The `Describe` methods pair each member
 * name with a field, and lists of records rely on the `Describe` of their elements. Chest
 * overrides have none: `ReadList` walks the parsed document itself and checks each member with
 * `ReadMember`, so that a bad element costs only itself.
 */
#include "content/remote/RemoteRecords.h"

#include "utility/serialization/Json.h"

#include <nlohmann/json.hpp>

namespace Kestrun::Remote {
namespace {

using nlohmann::json;

// Accepts JSON strings only, so a bare 5 is refused and not turned into "5". On an element that is
// no object, `find` gives `end()`, which makes this false as well.
bool ReadMember(const json& object, std::string_view name, std::string& text) {
    const auto member = object.find(name);
    if (member == object.end() || !member->is_string())
        return false;
    member->get_to(text);
    return true;
}

// A quoted "5" is refused. The number goes back to text and through `FromJson`, which decides on
// values such as 2.5; nlohmann's own conversion would cut that to 2 without an error.
bool ReadMember(const json& object, std::string_view name, int& number) {
    const auto member = object.find(name);
    return member != object.end() && member->is_number() && FromJson(member->dump(), number);
}

} // namespace

// The quoted names are the document's spelling. Changing one cuts the field off from documents
// already in use.
void HeroDiceOverride::Describe(Archive& archive) {
    archive.Field("id", id);
    archive.Field("tier", tier);
    archive.Field("shards", shards);
    archive.Field("xp", xp);
}

// The built-in default names neither multiplier, so code that uses them has to cope with the 0
// they start from.
void HeroDiceConfig::Describe(Archive& archive) {
    archive.Field("xp_multiplier", xp_multiplier);
    archive.Field("shard_multiplier", shard_multiplier);
    archive.Field("dice", dice);
}

void HeroDiceSideOverride::Describe(Archive& archive) {
    archive.Field("die_id", die_id);
    archive.Field("die_tier", die_tier);
    archive.Field("side_id", side_id);
    archive.Field("side_value_first", side_value_first);
    archive.Field("side_action_first", side_action_first);
    archive.Field("side_keywords_first", side_keywords_first);
    archive.Field("side_value_second", side_value_second);
    archive.Field("side_action_second", side_action_second);
    archive.Field("side_keywords_second", side_keywords_second);
    archive.Field("side_target", side_target);
    archive.Field("side_target_entity", side_target_entity);
    archive.Field("stamina_cost", stamina_cost);
}

void HeroDiceSideConfig::Describe(Archive& archive) {
    archive.Field("sides", sides);
}

// Prices, ids and amounts are all held as text, which leaves their conversion to the code that
// uses the record.
void SpecialOfferOverride::Describe(Archive& archive) {
    archive.Field("id", id);
    archive.Field("duration", duration);
    archive.Field("trigger", trigger);
    archive.Field("chain", chain);
    archive.Field("type", type);
    archive.Field("label", label);
    archive.Field("cost_type", cost_type);
    archive.Field("bundle_id", bundle_id);
    archive.Field("price", price);
    archive.Field("cost_hard", cost_hard);
    archive.Field("hero_id", hero_id);
    archive.Field("hero_tier", hero_tier);
    archive.Field("hero_amount", hero_amount);
    archive.Field("dice_id", dice_id);
    archive.Field("die_type", die_type);
    archive.Field("die_shards", die_shards);
    archive.Field("die_exp", die_exp);
    archive.Field("soft_amount", soft_amount);
    archive.Field("hard_amount", hard_amount);
    archive.Field("key_amount", key_amount);
}

void SpecialOffersConfig::Describe(Archive& archive) {
    archive.Field("special_offers", special_offers);
}

void OfferTriggerOverride::Describe(Archive& archive) {
    archive.Field("id", id);
    archive.Field("value", value);
    archive.Field("reset", reset);
    archive.Field("cooldown", cooldown);
}

void OfferTriggersConfig::Describe(Archive& archive) {
    archive.Field("triggers", triggers);
}

void ParameterRemoteData::Describe(Archive& archive) {
    archive.Field("key", key);
    archive.Field("value", value);
}

void HeroTierRemoteData::Describe(Archive& archive) {
    archive.Field("heroTier", heroTier);
    archive.Field("parameters", parameters);
}

void HeroRemoteData::Describe(Archive& archive) {
    archive.Field("heroId", heroId);
    archive.Field("tiers", tiers);
}

// The top of a nested document: heroes hold tiers, tiers hold parameters, and a parameter is a key
// with a value in text.
void HeroesRemoteData::Describe(Archive& archive) {
    archive.Field("heroes", heroes);
}

// Also used for writing, when the built-in default is made from a filled record.
void RaterConfig::Describe(Archive& archive) {
    archive.Field("rater_enabled", rater_enabled);
    archive.Field("rater_url", rater_url);
    archive.Field("rater_stage_trigger", rater_stage_trigger);
    archive.Field("rater_rewards", rater_rewards);
    archive.Field("rater_rewards_amount", rater_rewards_amount);
}

std::optional<std::vector<ChestOverride>> ChestOverride::ReadList(std::string_view text) {
    // With exceptions turned off, malformed or empty text gives a discarded value. That is no
    // array, so the check below covers it too.
    const json document = json::parse(text, nullptr, false);
    if (!document.is_array())
        return std::nullopt;

    std::vector<ChestOverride> chests;
    for (const json& element : document) {
        // A new record for each element keeps fields read before a failure from leaking into the
        // next one.
        ChestOverride chest;
        // Reading stops at the first member that fails. For example, [{"chest_id":1}, 7] yields an
        // empty list: the first element lacks "chest_label" and the second is no object.
        if (ReadMember(element, "chest_id", chest.chest_id) && ReadMember(element, "chest_label", chest.chest_label) &&
            ReadMember(element, "die_shard_reward", chest.die_shard_reward) &&
            ReadMember(element, "die_reward_chance", chest.die_reward_chance) &&
            ReadMember(element, "die_shard_amount", chest.die_shard_amount))
            chests.push_back(std::move(chest));
    }
    // Kept in document order, repeated ids included. An empty list is still a list, distinct from
    // none.
    return chests;
}

} // namespace Kestrun::Remote
