/*
 * Changes a die's prices and sides in place to match remote configuration. Prices are first scaled
 * for every tier and then replaced where an entry names that die and tier; sides are changed only
 * where an entry names them. Scaling works on whatever price it finds, so a second run on the same
 * copy would multiply again.
 */
#include "data/dice/DieOverrides.h"

#include "utility/text/StringExtensions.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Kestrun::DieOverrides {
namespace {

using StringExtensions::ToEnum;

// A multiplier of 0, below 0 or not a number leaves the price alone. Fractions round up: 25 times
// 1.5 is 37.5 and becomes 38.
void Multiply(int& price, float multiplier) {
    if (!(multiplier > 0.f))
        return;
    const double scaled = std::ceil(multiplier * static_cast<float>(price));
    constexpr double Limit = std::numeric_limits<int>::max();
    // Converting a value beyond the range of int is undefined, so it is clamped first. The limit
    // is held as a double because a float cannot represent it exactly.
    price = static_cast<int>(std::clamp(scaled, -Limit, Limit));
}

void ReplaceAction(ContentDice::ParsedDieAction& action, std::string_view type, int value, std::string_view keywords) {
    if (type.empty())
        return;
    // The action is replaced as a whole, so old keywords do not survive. An entry without keywords
    // leaves the action with none.
    action = {.actionType = ToEnum<DieActionType>(type), .actionValue = value};
    for (const std::string& keyword : StringExtensions::ToStringArray(keywords))
        action.actionKeywords.push_back(ToEnum<DieActionKeyword>(keyword));
}

void Apply(ContentDice::ParsedHeroDieSide& side, const Remote::HeroDiceSideOverride& change) {
    // An override that leaves the cost out reads as 0 and makes the side free. It takes a -1 to keep the cost.
    if (change.stamina_cost >= 0)
        side.sideStaminaCost = change.stamina_cost;
    if (!change.side_target.empty())
        side.sideTarget = ToEnum<TargetType>(change.side_target);
    if (!change.side_target_entity.empty())
        side.sideTargetEntity = ToEnum<TargetEntityType>(change.side_target_entity);
    ReplaceAction(side.actionFirst, change.side_action_first, change.side_value_first, change.side_keywords_first);
    ReplaceAction(side.actionSecond, change.side_action_second, change.side_value_second, change.side_keywords_second);
}

} // namespace

void ApplyPrices(ContentDice::ParsedHeroDie& die, const Remote::HeroDiceConfig& config) {
    for (auto& tier : die.heroDieTiers) {
        Multiply(tier.tierUnlockShards, config.shard_multiplier);
        Multiply(tier.sideUnlockXp, config.xp_multiplier);

        const auto change = std::ranges::find_if(config.dice, [&](const Remote::HeroDiceOverride& candidate) {
            return candidate.id == die.dieID && candidate.tier == tier.dieTier;
        });
        if (change == config.dice.end())
            continue;
        // Only a price above 0 replaces the scaled one. If 40 shards were scaled by 1.5 to 60, an
        // entry of 50 gives 50 and an entry of 0 leaves 60.
        if (change->shards > 0)
            tier.tierUnlockShards = change->shards;
        if (change->xp > 0)
            tier.sideUnlockXp = change->xp;
    }
}

void ApplySides(ContentDice::ParsedHeroDie& die, const Remote::HeroDiceSideConfig& config) {
    for (auto& tier : die.heroDieTiers) {
        for (auto& side : tier.dieSides) {
            // The first entry that matches die, tier and face wins; later duplicates have no
            // effect.
            const auto change = std::ranges::find_if(config.sides, [&](const Remote::HeroDiceSideOverride& candidate) {
                return candidate.die_id == side.dieID && candidate.die_tier == side.dieTier &&
                       candidate.side_id == static_cast<int>(side.dieSideID);
            });
            if (change != config.sides.end())
                Apply(side, *change);
        }
    }
}

} // namespace Kestrun::DieOverrides
