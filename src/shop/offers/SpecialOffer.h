#pragma once

#include "content/ContentShop.h"
#include "data/records/SpecialOffersData.h"
#include "utility/Prelude.h"

#include <optional>
#include <string>

namespace Kestrun::Shop::SpecialOffers {

/// A bundle sold for hard currency or real money. It is on show for a number of minutes after a trigger brings it up,
/// or, with a duration of 0, stands in the shop until it is bought. Offers go by the device's clock.
class SpecialOffer : public Tracked {
public:
    SpecialOffer(ContentShop::ParsedSpecialOffer content, SpecialOfferState& state);
    virtual ~SpecialOffer() = default;

    /// Its own copy of its row, with the remote overrides applied.
    const ContentShop::ParsedSpecialOffer& Content() const { return content; }
    /// The saved record, with the heroes and dice that were drawn for it.
    SpecialOfferState& State() const { return state; }
    const std::string& Id() const { return content.id; }

    /// Its time is running. A permanent offer has none, and so is not displayed.
    virtual bool Displayed() const;
    virtual bool Permanent() const;
    /// It has a place of its own, outside the grid of timed offers.
    virtual bool ShouldExcludeFromDisplay() const { return false; }
    /// None for an offer without a duration.
    virtual std::optional<std::string> GetTimeLeft() const;

    /// When its duration runs out.
    DateTime EndTime() const;
    /// The text of its buy button.
    std::string GetCostString() const;
    /// "2d 05h", "5h 07m" or "09m 03s".
    static std::string GetString(TimeSpan span);

private:
    ContentShop::ParsedSpecialOffer content;
    SpecialOfferState& state;
};

} // namespace Kestrun::Shop::SpecialOffers

namespace Kestrun {
using Shop::SpecialOffers::SpecialOffer;
}
