#pragma once

namespace Kestrun::Shop::SpecialOffers {

class SpecialOffer;

/// Gives the player the currencies, hero cards, shards and experience that an offer holds. An item that cannot be
/// granted is logged, and the rest still are.
void GrantGoods(const SpecialOffer& offer);

} // namespace Kestrun::Shop::SpecialOffers
