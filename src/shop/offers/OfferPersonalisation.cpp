/*
 * Picks an offer by narrowing the candidates to those that suit a hero or the dice, then drawing
 * one at random. `Choose` records in the offer's state only what the choice was made for, and
 * `Complete` later fills the gaps from the row. `GrantGoods` reads that state, where `dieA` takes
 * the first amounts of the row and `dieB` the second. `Clear` empties it, so that the next
 * `Complete` draws afresh.
 */
#include "shop/offers/OfferPersonalisation.h"

#include "data/dice/Die.h"
#include "data/heroes/Hero.h"
#include "utility/collections/RandomPicks.h"

#include <algorithm>
#include <array>
#include <ranges>

namespace Kestrun::Shop::SpecialOffers::OfferPersonalisation {
namespace {

using IEnumerableExtensions::RandomElement;
using Row = ContentShop::ParsedSpecialOffer;

constexpr int NoDie = SpecialOfferState::NoDie;
// Ids that share their hundreds are one family: 101 and 102 both give 1, and 205 gives 2.
constexpr int IdsPerDieFamily = 100;

bool Lists(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

// Works on its own copy of the list, so the caller can filter the same candidates again.
template <class Predicate>
Candidates Matching(Candidates offers, Predicate matches) {
    std::erase_if(offers, [&](const Ref<SpecialOffer>& offer) { return !matches(offer->Content()); });
    return offers;
}

// Null if no offer is left to draw from. Otherwise all three parts of the state are overwritten,
// so nothing of an earlier choice remains.
SpecialOffer* PickFor(const Candidates& offers, std::vector<HeroID> heroes, int dieA = NoDie, int dieB = NoDie) {
    SpecialOffer* offer = RandomElement(offers);
    if (offer) {
        offer->State().hero = std::move(heroes);
        offer->State().dieA = dieA;
        offer->State().dieB = dieB;
    }
    return offer;
}

SpecialOffer* FindHeroOffer(const Candidates& candidates, HeroID hero) {
    const auto offersHero = [hero](const Row& row) { return Lists(row.heroId, static_cast<int>(hero)); };
    return PickFor(Matching(candidates, offersHero), {hero});
}

// The second die is paid from the second amount, so a row with fewer than two shard amounts cannot
// serve a pair.
SpecialOffer* FindDualOffer(const Candidates& candidates, const Die& first, const Die& second) {
    const auto offersBoth = [&](const Row& row) {
        return row.dieShards.size() > 1 && Lists(row.dieIds, first.DieID()) && Lists(row.dieIds, second.DieID());
    };
    return PickFor(Matching(candidates, offersBoth), {}, first.DieID(), second.DieID());
}

SpecialOffer* FindSingleOffer(const Candidates& candidates, const Die& die) {
    const Candidates matches = Matching(candidates, [&](const Row& row) { return Lists(row.dieIds, die.DieID()); });
    // A die at its highest tier has no use for shards, only for experience.
    const Candidates preferred = Matching(matches, [&](const Row& row) {
        // A row without shard amounts counts as 0, which suits a die at its highest tier.
        const int shards = row.dieShards.empty() ? 0 : row.dieShards.front();
        return die.IsMaxTier() ? shards == 0 : shards > 0;
    });
    // The preference gives way if nothing meets it: a die at its highest tier still gets an offer
    // with 20 shards if no other lists it. `dieB` is left for `Complete`.
    return PickFor(preferred.empty() ? matches : preferred, {}, die.DieID());
}

SpecialOffer* FindDiceOffer(const Candidates& candidates, const std::vector<const Die*>& dice) {
    /// Places in the list of dice. The same one twice is a search for that die alone.
    struct Search {
        std::size_t first;
        std::size_t second;
    };
    constexpr std::array<Search, 6> Searches{{{0, 1}, {0, 2}, {0, 0}, {1, 2}, {2, 2}, {1, 1}}};

    for (const auto [first, second] : Searches) {
        // `second` is never below `first` in the table, so this one test covers both. With two
        // dice, the searches left are 0 with 1, 0 alone and 1 alone.
        if (second >= dice.size())
            continue;
        if (SpecialOffer* offer = first == second ? FindSingleOffer(candidates, *dice[first])
                                                  : FindDualOffer(candidates, *dice[first], *dice[second]))
            return offer;
    }
    return nullptr;
}

/// One of another family if there is any.
int DrawSecondDie(std::vector<int> ids, int firstDie) {
    std::erase(ids, firstDie);
    std::vector<int> strangers = ids;
    // For ids 101, 102 and 205 with 101 first, only 205 is a stranger and is drawn. With 101 and
    // 102 alone there is none, so 102 is taken.
    std::erase_if(strangers, [firstDie](int id) { return id / IdsPerDieFamily == firstDie / IdsPerDieFamily; });
    return ids.empty() ? NoDie : RandomElement(strangers.empty() ? ids : strangers);
}

} // namespace

SpecialOffer& Choose(const Candidates& candidates, const Hero* hero, const std::vector<const Die*>& dice) {
    if (SpecialOffer* offer = hero ? FindHeroOffer(candidates, hero->HeroID()) : nullptr)
        return *offer;
    if (SpecialOffer* offer = FindDiceOffer(candidates, dice))
        return *offer;
    // With no candidates this would dereference null, hence the precondition. The state is left
    // empty, for `Complete` to fill.
    return *PickFor(candidates, {});
}

void Clear(SpecialOffer& offer) {
    SpecialOfferState& state = offer.State();
    state.hero.clear();
    state.dieA = NoDie;
    state.dieB = NoDie;
}

// Fills only what is empty, so the hero or dice that `Choose` wrote are kept.
void Complete(SpecialOffer& offer) {
    const Row& row = offer.Content();
    SpecialOfferState& state = offer.State();
    // Meant: an offer that was not chosen for a hero holds all the heroes of its row.
    if (state.hero.empty()) {
        for (const int id : row.heroId)
            state.hero.push_back(static_cast<HeroID>(id));
    }
    // No die is drawn without a shard amount for it.
    if (state.dieA == NoDie && !row.dieIds.empty() && !row.dieShards.empty())
        state.dieA = RandomElement(row.dieIds);
    // `dieA` is settled by now, since this condition implies the row's part of the one above. The
    // second draw can therefore avoid the first die.
    if (state.dieB == NoDie && row.dieIds.size() > 1 && row.dieShards.size() > 1)
        state.dieB = DrawSecondDie(row.dieIds, state.dieA);
}

} // namespace Kestrun::Shop::SpecialOffers::OfferPersonalisation
