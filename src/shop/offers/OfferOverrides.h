#pragma once

#include "content/ContentShop.h"

namespace Kestrun::Shop::SpecialOffers {

/// A copy of a row, changed as remote configuration says. A field that is empty there keeps the table's value, and so
/// does a list that cannot be read.
Content::ContentShop::ParsedSpecialOffer WithRemoteOverrides(Content::ContentShop::ParsedSpecialOffer row);
Content::ContentShop::ParsedOfferTrigger WithRemoteOverrides(Content::ContentShop::ParsedOfferTrigger row);

} // namespace Kestrun::Shop::SpecialOffers
