#pragma once

#include "shop/view/offer_cards/ISpecialOfferDisplay.h"
#include "shop/view/offer_cards/OfferCountdown.h"

namespace Kestrun::UI::MainMenu::SpecialOffers {

/// The starter pack's banner on the shop page, which leads to its popup.
class StarterPackDisplay final : public Component, public ISpecialOfferDisplay {
public:
    void Init(SpecialOffer& offer) override;
    Node& DisplayNode() const override { return GetNode(); }

    void PressCheck() const;

    OfferCountdown countdown;

private:
    void OnUpdate() override;

    Ref<SpecialOffer> specialOffer;
};

} // namespace Kestrun::UI::MainMenu::SpecialOffers
