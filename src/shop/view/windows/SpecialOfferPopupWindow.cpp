/*
 * Init binds the offer and keeps the window inactive until no reward popup is open, polling with a
 * delayed call. Once opened, the window records itself as the open one and rechecks its offer
 * whenever the offers change.
 */
#include "shop/view/windows/SpecialOfferPopupWindow.h"

#include "shop/offers/SpecialOffersManager.h"
#include "shop/view/offer_cards/BaseSpecialOfferDisplay.h"
#include "shop/view/windows/SpecialOfferRewardPopupWindow.h"

namespace Kestrun {
namespace {

constexpr float PollSeconds = 0.1f;

} // namespace

void SpecialOfferPopupWindow::Init(SpecialOffer& offer) {
    SetActive(false);
    if (Opened()) {
        GetNode().Destroy();
        return;
    }
    specialOffer = offer;
    display->Init(offer);
    OpenAfterRewardPopup();
}

void SpecialOfferPopupWindow::OnOpened() {
    *opened = *this;
    // A change to some other offer closes nothing, as Refresh looks only at this window's own.
    subscriptions += SpecialOffersManager::OffersChangedEvent.Subscribe([this] { Refresh(); });
}

void SpecialOfferPopupWindow::OpenAfterRewardPopup() {
    if (SpecialOfferRewardPopupWindow::Opened())
        CallLater(PollSeconds, [this] { OpenAfterRewardPopup(); });
    else
        TryToOpenWindow();
}

void SpecialOfferPopupWindow::Refresh() {
    if (!specialOffer->Displayed())
        CloseWindow();
}

} // namespace Kestrun
