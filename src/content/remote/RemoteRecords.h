#pragma once

#include "content/enums/CurrencyType.h"
#include "utility/serialization/Archive.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The shapes of the JSON documents among the remote values. Fields are spelled as the members are.
namespace Kestrun::Remote {

struct HeroDiceOverride {
    int id = 0;
    int tier = 0;
    int shards = 0;
    int xp = 0;

    void Describe(Archive& archive);
};

struct HeroDiceConfig {
    float xp_multiplier = 0.f;
    float shard_multiplier = 0.f;
    std::vector<HeroDiceOverride> dice;

    void Describe(Archive& archive);
};

struct HeroDiceSideOverride {
    int die_id = 0;
    int die_tier = 0;
    int side_id = 0;
    int side_value_first = 0;
    std::string side_action_first;
    std::string side_keywords_first;
    int side_value_second = 0;
    std::string side_action_second;
    std::string side_keywords_second;
    std::string side_target;
    std::string side_target_entity;
    int stamina_cost = 0;

    void Describe(Archive& archive);
};

struct HeroDiceSideConfig {
    std::vector<HeroDiceSideOverride> sides;

    void Describe(Archive& archive);
};

struct SpecialOfferOverride {
    std::string id;
    std::string duration;
    std::string trigger;
    std::string chain;
    std::string type;
    std::string label;
    std::string cost_type;
    std::string bundle_id;
    std::string price;
    std::string cost_hard;
    std::string hero_id;
    std::string hero_tier;
    std::string hero_amount;
    std::string dice_id;
    std::string die_type;
    std::string die_shards;
    std::string die_exp;
    std::string soft_amount;
    std::string hard_amount;
    std::string key_amount;

    void Describe(Archive& archive);
};

struct SpecialOffersConfig {
    std::vector<SpecialOfferOverride> special_offers;

    void Describe(Archive& archive);
};

struct OfferTriggerOverride {
    std::string id;
    std::string value;
    std::string reset;
    std::string cooldown;

    void Describe(Archive& archive);
};

struct OfferTriggersConfig {
    std::vector<OfferTriggerOverride> triggers;

    void Describe(Archive& archive);
};

struct ParameterRemoteData {
    std::string key;
    std::string value;

    void Describe(Archive& archive);
};

struct HeroTierRemoteData {
    int heroTier = 0;
    std::vector<ParameterRemoteData> parameters;

    void Describe(Archive& archive);
};

struct HeroRemoteData {
    int heroId = 0;
    std::vector<HeroTierRemoteData> tiers;

    void Describe(Archive& archive);
};

struct HeroesRemoteData {
    std::vector<HeroRemoteData> heroes;

    void Describe(Archive& archive);
};

/// When the player is asked to rate the game, and what that earns.
struct RaterConfig {
    bool rater_enabled = false;
    std::string rater_url;
    /// The id of the level whose first win shows the prompt.
    int rater_stage_trigger = 0;
    /// Of "soft;hard;key", paired with the amounts by position.
    std::string rater_rewards;
    std::string rater_rewards_amount;

    void Describe(Archive& archive);
};

/// New die shard drops for one chest. The two lists are separated by ";".
struct ChestOverride {
    int chest_id = 0;
    std::string chest_label;
    std::string die_shard_reward;
    std::string die_reward_chance;
    int die_shard_amount = 0;

    /// Those elements of a JSON list that have every member, each of the right type. None if the text is no list.
    static std::optional<std::vector<ChestOverride>> ReadList(std::string_view text);
};

/// One of the things that a promo code grants.
struct PromoReward {
    CurrencyType currency = CurrencyType::None;
    int amount = 0;

    bool operator==(const PromoReward&) const = default;
};

} // namespace Kestrun::Remote
