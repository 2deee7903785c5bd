#pragma once

#include "shop/offers/SpecialOffer.h"
#include "utility/Prelude.h"

namespace Kestrun::UI::MainMenu::SpecialOffers {

/// Any view of a special offer.
class ISpecialOfferDisplay {
public:
    virtual ~ISpecialOfferDisplay() = default;

    /// May be called again with another offer.
    virtual void Init(SpecialOffer& offer) = 0;
    virtual Node& DisplayNode() const = 0;
};

} // namespace Kestrun::UI::MainMenu::SpecialOffers
