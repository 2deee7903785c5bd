/*
 * Walks the remote document by hero, tier and parameter, and writes each value over the matching
 * field of the content table. Rows are edited in place and none is added or removed, so pointers
 * to heroes and tiers stay valid.
 */
#include "data/heroes/HeroOverrides.h"

#include "utility/text/StringExtensions.h"

#include <algorithm>
#include <string_view>

namespace Kestrun::HeroOverrides {
namespace {

using Tier = ContentHeroes::ParsedHeroTier;

// Ties a remote key to the int field that it sets, so another whole-number parameter needs only a
// row in the table below.
struct NumberParameter {
    std::string_view key;
    int Tier::* field;
};

constexpr NumberParameter NumberParameters[] = {
    {"hero_duplicate_cost", &Tier::duplicateCost}, {"hero_duplicate_tier", &Tier::duplicateTier},
    {"hero_soft_cost", &Tier::softCost},           {"hero_health", &Tier::heroHealth},
    {"hero_stamina", &Tier::heroStamina},          {"hero_mana", &Tier::heroMana},
};

// All or nothing: the values are gathered apart first, so the pieces "10" and "x" leave the old
// list as it was instead of half replaced. The length is not checked, which is why
// `Hero::GetPassiveDescription` pads the list.
void UpdatePassive(Tier& tier, std::string_view text) {
    std::vector<int> values;
    for (const std::string& piece : StringExtensions::Split(text)) {
        const auto value = StringExtensions::ToNullInt(piece);
        if (!value)
            return;
        values.push_back(*value);
    }
    tier.heroPassive = std::move(values);
}

void UpdateParameterValue(Tier& tier, const Remote::ParameterRemoteData& parameter) {
    const auto* number = std::ranges::find(NumberParameters, parameter.key, &NumberParameter::key);
    // The keys of the number table are tried first, then the list of passive values. Any other key
    // falls through without effect.
    if (number != std::end(NumberParameters))
        tier.*number->field = StringExtensions::ToInt(parameter.value);
    else if (parameter.key == "hero_passive")
        UpdatePassive(tier, parameter.value);
}

void UpdateHero(ContentHeroes::ParsedHero& hero, const Remote::HeroRemoteData& changes) {
    for (const auto& change : changes.tiers) {
        // Tiers are matched by id and not by position, so the document may name a few of them in
        // any order.
        const auto tier = std::ranges::find(hero.heroTiers, change.heroTier, &Tier::tierID);
        if (tier == hero.heroTiers.end())
            continue;
        // Applied in the document's order, so the last of two entries with one key wins.
        for (const auto& parameter : change.parameters)
            UpdateParameterValue(*tier, parameter);
    }
}

} // namespace

void UpdateParameters(ContentHeroes& table, const Remote::HeroesRemoteData& document) {
    for (const auto& changes : document.heroes) {
        const auto heroID = static_cast<HeroID>(changes.heroId);
        // An id that the table lacks finds no row, and its changes are passed over.
        const auto hero = std::ranges::find(table.heroes, heroID, &ContentHeroes::ParsedHero::heroID);
        if (hero != table.heroes.end())
            UpdateHero(*hero, changes);
    }
}

} // namespace Kestrun::HeroOverrides
