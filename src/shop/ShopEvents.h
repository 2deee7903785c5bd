#pragma once

#include "content/enums/CurrencyType.h"
#include "utility/Prelude.h"

namespace Kestrun::Shop {

namespace SpecialOffers {
class SpecialOffer;
}

/// What the shop's rules ask to be shown. They ask at any time, also while no scene can show a window.
struct ShopEvents {
    static inline AppEvent<SpecialOffers::SpecialOffer&> OnSpecialOfferWindowRequested;
    /// The offer has just been bought.
    static inline AppEvent<SpecialOffers::SpecialOffer&> OnSpecialOfferRewardWindowRequested;
    static inline AppEvent<> OnNoAdsWindowRequested;
    /// Currency of a catalogue purchase has been credited, and may fly to its counter.
    static inline AppEvent<CurrencyType> OnCurrencyBought;
};

} // namespace Kestrun::Shop

namespace Kestrun {
using Shop::ShopEvents;
}
