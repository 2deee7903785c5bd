/*
 * Hands out the contents of an offer: fixed amounts come from its row, while the heroes and dice
 * come from its saved state. `GrantGoods` copies that state first and then works through
 * currencies, heroes, the two drawn dice and the dice of a type. Each credit runs in its own
 * `Guarded` call, so one that fails does not hold up the next.
 */
#include "shop/offers/OfferGoods.h"

#include "data/dice/DieManager.h"
#include "data/heroes/HeroManager.h"
#include "shop/ShopManager.h"
#include "shop/offers/SpecialOffer.h"

#include <algorithm>

namespace Kestrun::Shop::SpecialOffers {
namespace {

using Row = ContentShop::ParsedSpecialOffer;

// An amount of zero or less means that the offer has none of this currency.
void GrantCurrency(CurrencyType type, int amount) {
    if (amount > 0)
        Guarded([&] { ShopManager::Instance()->CreditBalance(type, amount, CurrencySource::Bought); });
}

void GrantHeroCards(const Row& row, HeroID hero) {
    if (row.heroAmounts.size() < row.heroTiers.size())
        Log::Warning("Offer {} has hero tiers without an amount.", row.id);
    // Tiers and amounts pair up by position. With three tiers and two amounts, the first two pairs
    // are granted and the third tier is skipped.
    for (std::size_t index = 0; index < std::min(row.heroTiers.size(), row.heroAmounts.size()); ++index)
        Guarded([&] { HeroManager::Instance()->CreateHero(hero, row.heroTiers[index], row.heroAmounts[index]); });
}

// A section is a position in both amount lists: 0 for the first die, 1 for the second. The lists
// are tested apart, so with two shard amounts and one experience amount, section 1 still credits
// its shards.
void GrantDieSection(const Row& row, std::size_t section, Die& die) {
    if (section >= row.dieShards.size() || section >= row.dieExps.size())
        Log::Warning("Offer {} lacks an amount for die {}.", row.id, die.DieID());
    if (section < row.dieShards.size())
        Guarded([&] { die.CreditShards(row.dieShards[section]); });
    if (section < row.dieExps.size())
        Guarded([&] { die.CreditExp(row.dieExps[section]); });
}

// `NoDie` is normal for an offer without that die, so it passes without a warning.
void GrantDrawnDie(const Row& row, std::size_t section, int dieID) {
    if (dieID == SpecialOfferState::NoDie)
        return;
    if (const Ref<Die> die = DieManager::Instance()->GetDie(dieID))
        GrantDieSection(row, section, *die);
    else
        Log::Warning("Offer {} holds die {}, which does not exist.", row.id, dieID);
}

// Meant: dice that are still locked get their share too.
void GrantDiceOfType(const Row& row) {
    if (row.dieType == DieType::None)
        return;
    for (const Ref<Die>& die : DieManager::Instance()->DieList()) {
        // Every die of the type gets the full amounts of section 0; they are not divided.
        if (die->DieType() == row.dieType)
            GrantDieSection(row, 0, *die);
    }
}

} // namespace

void GrantGoods(const SpecialOffer& offer) {
    const Row& row = offer.Content();
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): granting may change the offer's saved state
    const SpecialOfferState drawn = offer.State();

    GrantCurrency(CurrencyType::Hard, row.hard);
    GrantCurrency(CurrencyType::Soft, row.soft);
    GrantCurrency(CurrencyType::Key, row.key);
    for (const HeroID hero : drawn.hero)
        GrantHeroCards(row, hero);
    GrantDrawnDie(row, 0, drawn.dieA);
    GrantDrawnDie(row, 1, drawn.dieB);
    GrantDiceOfType(row);
}

} // namespace Kestrun::Shop::SpecialOffers
