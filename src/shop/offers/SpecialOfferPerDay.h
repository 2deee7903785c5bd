#pragma once

#include "shop/offers/SpecialOffer.h"

#include <vector>

namespace Kestrun::Shop::SpecialOffers {

/// An offer that is on sale, without limit, on the weekday that its trigger id names and on every Sunday. One whose
/// trigger is no day is the mega pack, which stands beside them but comes and goes like a timed offer.
class SpecialOfferPerDay final : public SpecialOffer {
public:
    /// Added to the clock of all per-day offers.
    static inline AppWide<TimeSpan> DebugOverrideTime;

    SpecialOfferPerDay(ContentShop::ParsedSpecialOffer content, SpecialOfferState& state);

    /// Its own day comes first. Empty for the mega pack.
    const std::vector<Weekday>& AvailableDays() const { return availableDays; }
    bool IsMegaPack() const { return availableDays.empty(); }
    bool IsAvailableToday() const;
    /// The clock of the per-day offers.
    static DateTime DebugTime();

    bool Displayed() const override;
    bool Permanent() const override { return false; }
    bool ShouldExcludeFromDisplay() const override { return true; }
    /// On its day, the time until midnight. As a Sunday begins it raises `OffersChangedEvent`, once.
    std::optional<std::string> GetTimeLeft() const override;

private:
    std::vector<Weekday> availableDays;
};

} // namespace Kestrun::Shop::SpecialOffers

namespace Kestrun {
using Shop::SpecialOffers::SpecialOfferPerDay;
}
