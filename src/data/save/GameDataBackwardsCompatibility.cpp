/*
 * Converts the dice and heroes of a loaded save between two distribution schemes. Each pass swaps
 * the configured scheme into the preferences and converts only if the one that comes out differs,
 * so a second call with the same scheme converts nothing. Dice are emptied and refilled from the
 * content with a share of their former number of sides, lowest tiers first. Hero tiers are mapped
 * by arithmetic, then held to the content's range on every call.
 */
#include "data/save/GameDataBackwardsCompatibility.h"

#include "content/remote/RemoteConfig.h"
#include "data/records/SaturatingAdd.h"
#include "data/save/GameDataSO.h"
#include "data/save/PlayerSettings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ranges>
#include <vector>

namespace Kestrun {
namespace {

/// The share of its bought sides that a die keeps in each direction.
constexpr float SidesKeptInNewScheme = 1.f;
constexpr float SidesKeptInOldScheme = 0.5f;
/// Keeps a whole number from being rounded up.
constexpr float RoundingMargin = 0.001f;

/// Meant: it goes by the number of tier entries, so sides of a tier beyond that number are not counted.
int CountBoughtSides(DieData& die) {
    int sides = 0;
    for (const int tier : std::views::iota(1, die.Tiers() + 1))
        sides += die.GetDieTierData(tier).UnlockedSides();
    return sides;
}

std::vector<const ContentDice::ParsedHeroDieSide*> BuyableSidesByTier(const ContentDice::ParsedHeroDie& content) {
    std::vector<const ContentDice::ParsedHeroDieSide*> sides;
    for (const auto& tier : content.heroDieTiers) {
        for (const auto& side : tier.dieSides) {
            // Sides of tier 0 are left out, so that they do not use up the share.
            if (side.dieTier > 0)
                sides.push_back(&side);
        }
    }
    // Stable, so sides of one tier keep the content's order and the same count always picks the
    // same sides.
    std::ranges::stable_sort(sides, {}, &ContentDice::ParsedHeroDieSide::dieTier);
    return sides;
}

void TranslateDie(DieData& die, const ContentDice::ParsedHeroDie& content, float share) {
    // Counted before the tiers are cleared. A half side becomes a whole one: at a share of 0.5, 5
    // sides give ceil(2.499) = 3 and 4 give ceil(1.999) = 2.
    const auto kept = static_cast<int>(std::ceil(share * static_cast<float>(CountBoughtSides(die)) - RoundingMargin));
    die.ClearTiersData();
    for (const auto* side : BuyableSidesByTier(content) | std::views::take(kept))
        die.UnlockSide(side->dieTier, static_cast<int>(side->dieSideID));

    std::vector<DieData::TierPrice> prices;
    prices.reserve(content.heroDieTiers.size());
    for (const auto& tier : content.heroDieTiers)
        prices.push_back({tier.dieTier, tier.tierUnlockShards});
    die.ValidateTier(prices);
}

/// The new scheme has three tiers for each old one: 1, 2, 3 are 1, 4, 7.
int ToNewHeroTier(int tier) {
    // Tier 0 stays 0, where the formula alone would give -2. The product is taken in 64 bits, so
    // it cannot overflow before the addition.
    return std::max(tier, SaturatingAdd(-2, std::int64_t{3} * tier));
}

int ToOldHeroTier(int tier) {
    // Rounds up between the matching tiers: 2, 3 and 4 all give 2, and 5 gives 3.
    return tier > 1 ? SaturatingAdd(tier, 4) / 3 : 1;
}

// One ceiling across all heroes, not one for each.
int HighestContentHeroTier() {
    int highest = 0;
    for (const auto& hero : ContentHeroes::Instance().heroes) {
        for (const auto& tier : hero.heroTiers)
            highest = std::max(highest, tier.tierID);
    }
    return highest;
}

} // namespace

void GameDataBackwardsCompatibility::Ensure(GameDataSO& document) {
    EnsureDiceDistributionBackwardsCompatibility(document, RemoteConfig::DiceDistribution());
    EnsureHeroesDistributionBackwardsCompatibility(document, RemoteConfig::HeroesDistribution());
}

void GameDataBackwardsCompatibility::EnsureDiceDistributionBackwardsCompatibility(GameDataSO& document,
                                                                                  DiceDistribution scheme) {
    if (PlayerSettings::ExchangeDiceDistribution(scheme) == scheme)
        return;
    const float share = scheme == DiceDistribution::New ? SidesKeptInNewScheme : SidesKeptInOldScheme;
    for (DieData& die : document.diceData) {
        // A die that the content does not know keeps its data as it is.
        if (const auto* content = ContentDice::Instance().GetHeroDie(die.DieID()))
            TranslateDie(die, *content, share);
    }
}

void GameDataBackwardsCompatibility::EnsureHeroesDistributionBackwardsCompatibility(GameDataSO& document,
                                                                                    HeroesDistribution scheme) {
    const bool hasChanged = PlayerSettings::ExchangeHeroesDistribution(scheme) != scheme;
    const int highest = HighestContentHeroTier();
    for (HeroData& hero : document.heroesData) {
        int tier = hero.UnlockedTier();
        if (hasChanged)
            tier = scheme == HeroesDistribution::New ? ToNewHeroTier(tier) : ToOldHeroTier(tier);
        // At tier 0 a playable hero would have no health, and no way to buy a tier.
        if (hero.IsUnlocked())
            tier = std::max(tier, 1);
        // The cap comes last: if the content ends at tier 12, old tier 5 becomes 13 and is stored
        // as 12.
        hero.SetTier(std::min(tier, highest));
    }
}

} // namespace Kestrun
