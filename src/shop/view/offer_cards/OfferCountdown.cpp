/*
 * Shows the time an offer has left, treating a missing time and an empty text alike as no limit,
 * and reports an offer that is no longer displayed.
 */
#include "shop/view/offer_cards/OfferCountdown.h"

#include "engine/widgets/graphics/Text.h"
#include "shop/offers/SpecialOffersManager.h"

namespace Kestrun::UI::MainMenu::SpecialOffers {

void OfferCountdown::ShowFor(const SpecialOffer& offer) const {
    timerGroup->SetActive(!offer.GetTimeLeft().value_or("").empty());
}

void OfferCountdown::Refresh(const SpecialOffer& offer) const {
    if (!IsShown())
        return;
    timerLabel->SetText(offer.GetTimeLeft().value_or(""));
    if (!offer.Displayed())
        SpecialOffersManager::NotifyTimeout();
}

} // namespace Kestrun::UI::MainMenu::SpecialOffers
