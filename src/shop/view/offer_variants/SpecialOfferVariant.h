#pragma once

#include "shop/offers/SpecialOffer.h"
#include "utility/Prelude.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Kestrun::UI::MainMenu::SpecialOffers {

/// One way to lay out the rewards of an offer on its card. By itself it states only the currencies.
class SpecialOfferVariant : public Component {
public:
    /// An override calls this first. What the offer lacks, or names wrongly, is logged and left out.
    virtual void Set(const SpecialOffer& offer);
    /// Opens the window or page of the reward with this index.
    virtual void CheckDetails(int index) const = 0;

    Ref<Text> currencyLabel;
    /// Where the sparkles play.
    Ref<Node> animBox;
};

/// The starter pack that removes ads and the cost in energy. Its layout says all there is to say.
class UnlimitedEnergyAndNoAds final : public SpecialOfferVariant {
public:
    void CheckDetails(int) const override {}
};

} // namespace Kestrun::UI::MainMenu::SpecialOffers
