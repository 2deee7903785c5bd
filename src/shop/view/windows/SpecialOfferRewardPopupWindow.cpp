/*
 * Opens a popup on the offer's content and starts one flight for each currency granted.
 */
#include "shop/view/windows/SpecialOfferRewardPopupWindow.h"

#include "shop/view/offer_cards/BaseSpecialOfferDisplay.h"
#include "ui/rewards/ObjectReceiveAnimation.h"

namespace Kestrun {

void SpecialOfferRewardPopupWindow::Init(SpecialOffer& offer) {
    display->Init(offer);
    TryToOpenWindow();

    // The popup has been asked to open by now, so a missing animation costs only the flights.
    const auto& flyIn = ObjectReceiveAnimation::Instance();
    if (!flyIn)
        return;
    const auto& row = offer.Content();
    // With hard 50, soft 0 and key 1, two flights start.
    for (const auto& [amount, counter] :
         {std::pair{row.hard, AnimTarget::HARD}, {row.soft, AnimTarget::SOFT}, {row.key, AnimTarget::KEYS}}) {
        if (amount > 0)
            flyIn->PlayFromOverlayCamera(GetNode().Position(), counter);
    }
}

} // namespace Kestrun
