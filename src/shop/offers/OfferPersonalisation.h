#pragma once

#include "shop/offers/SpecialOffer.h"

#include <vector>

namespace Kestrun {
class Die;
class Hero;
} // namespace Kestrun

/// Decides which offer the player gets, and which heroes and dice it holds.
namespace Kestrun::Shop::SpecialOffers::OfferPersonalisation {

using Candidates = std::vector<Ref<SpecialOffer>>;

/// Prefers an offer for the hero, then one for the dice (at most three, the most important first), and otherwise takes
/// any. What it was chosen for is written into its state. There must be a candidate.
SpecialOffer& Choose(const Candidates& candidates, const Hero* hero, const std::vector<const Die*>& dice);

/// Forgets an offer's heroes and dice.
void Clear(SpecialOffer& offer);
/// Draws from its row the heroes and dice that an offer still lacks.
void Complete(SpecialOffer& offer);

} // namespace Kestrun::Shop::SpecialOffers::OfferPersonalisation
