/*
 * Opens the shop's windows, each made from a member of the controller and then given its data
 * through `Init`. Offer windows are chosen by the offer's runtime class, with the plain special
 * offer as the fallback. The no-ads window takes precedence over offer popups: opening it closes
 * those that are active, and `Show_SpecialOfferWindow` does nothing while it is shown.
 */
#include "screens/chests/opening/ChestOpenWindow.h"
#include "shop/offers/SpecialOfferPerDay.h"
#include "shop/offers/StarterPackOffer.h"
#include "shop/view/windows/NoAdsWindow.h"
#include "shop/view/windows/OffersScheduleWindow.h"
#include "shop/view/windows/SpecialOfferRewardPopupWindow.h"
#include "shop/view/windows/StarterPackPopupWindow.h"
#include "ui/windows/WindowController.h"
#include "ui/windows/WindowManager.h"

namespace Kestrun {

void WindowController::ShowNoAdsWindow() {
    Ref<Window> chestWindow;
    for (Window* window : WindowManager::Instance()->ActiveWindows()) {
        if (dynamic_cast<SpecialOfferPopupWindow*>(window))
            window->CloseWindow();
        else if (dynamic_cast<ChestOpenWindow*>(window))
            chestWindow = *window;
    }

    // Kept in a member so that later offer popups can test whether it is still active.
    shownNoAdsWindow = Make(noAdsWindow);
    // It waits behind a chest that is being opened.
    if (chestWindow)
        shownNoAdsWindow->GetNode().SetSiblingIndex(chestWindow->GetNode().SiblingIndex());
    // Comes after the placing, because `Init` ends by asking for the window to be opened.
    shownNoAdsWindow->Init();
}

void WindowController::Show_SpecialOfferWindow(SpecialOffer& offer) {
    if ((shownNoAdsWindow && shownNoAdsWindow->IsActiveAndEnabled()) || !offer.Displayed())
        return;
    if (dynamic_cast<SpecialOfferPerDay*>(&offer))
        Make(specialOfferPerDayWindow).Init(offer);
    else if (dynamic_cast<StarterPackOffer*>(&offer))
        Make(starterPackWindow).Init(offer);
    else
        Make(specialOfferWindow).Init(offer);
}

// Unlike the popup, the reward is shown whatever the state of the no-ads window and of
// `Displayed()`.
void WindowController::Show_SpecialOfferRewardWindow(SpecialOffer& offer) {
    if (dynamic_cast<SpecialOfferPerDay*>(&offer))
        Make(specialOfferPerDayRewardWindow).Init(offer);
    else if (dynamic_cast<StarterPackOffer*>(&offer))
        Make(starterPackRewardWindow).Init(offer);
    else
        Make(specialOfferRewardWindow).Init(offer);
}

void WindowController::Show_ConfirmationStarterPackWindow(Action confirmAction, Action cancelAction) {
    Make(confirmationStarterPackWindow).Init(std::move(confirmAction), std::move(cancelAction));
}

void WindowController::ShowOffersScheduleWindow() {
    Make(offersScheduleWindow).Init();
}

} // namespace Kestrun
