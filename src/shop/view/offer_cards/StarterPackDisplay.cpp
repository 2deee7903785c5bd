/*
 * Keeps the banner's countdown current for the offer last given, and opens that offer's popup when
 * pressed.
 */
#include "shop/view/offer_cards/StarterPackDisplay.h"

#include "ui/windows/WindowController.h"

namespace Kestrun::UI::MainMenu::SpecialOffers {

void StarterPackDisplay::Init(SpecialOffer& offer) {
    specialOffer = offer;
    countdown.ShowFor(offer);
    // Fills in the time at once, without waiting for the next update.
    countdown.Refresh(offer);
}

void StarterPackDisplay::PressCheck() const {
    WindowController::Instance()->Show_SpecialOfferWindow(*specialOffer);
}

void StarterPackDisplay::OnUpdate() {
    if (specialOffer)
        countdown.Refresh(*specialOffer);
}

} // namespace Kestrun::UI::MainMenu::SpecialOffers
