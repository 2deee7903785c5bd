/*
 * Turns the shop's events into windows and animations. Requests for windows go through
 * `WindowController::WhenAvailable`, while bought currency plays its animation at once or not at
 * all.
 */
#include "shop/view/ShopPresenter.h"

#include "shop/ShopEvents.h"
#include "shop/offers/SpecialOffer.h"
#include "ui/rewards/ObjectReceiveAnimation.h"
#include "ui/rewards/ShopClick.h"
#include "ui/windows/WindowController.h"

namespace Kestrun {
namespace {

// The handler gets the offer by reference, but the window may open later, so it keeps a `Ref` to
// the offer instead.
auto Showing(void (WindowController::*show)(SpecialOffer&)) {
    return [show](SpecialOffer& offer) {
        WindowController::WhenAvailable(
            [show, held = Ref<SpecialOffer>(offer)](WindowController& windows) { (windows.*show)(*held); });
    };
}

AnimTarget CounterOf(CurrencyType currency) {
    switch (currency) {
    case CurrencyType::Hard: return AnimTarget::HARD;
    case CurrencyType::Key: return AnimTarget::KEYS;
    default: return AnimTarget::SOFT;
    }
}

// Without an `ObjectReceiveAnimation` the flight is skipped; the purchase does not depend on it.
// Currencies other than hard and keys fly to the soft counter.
void FlyToCounter(CurrencyType currency) {
    if (const auto& flyIn = ObjectReceiveAnimation::Instance())
        flyIn->PlayFromScreenCamera(ShopClick::Position(), CounterOf(currency));
}

} // namespace

void ShopPresenter::OnCreate() {
    lifetimeSubscriptions +=
        ShopEvents::OnSpecialOfferWindowRequested.Subscribe(Showing(&WindowController::Show_SpecialOfferWindow));
    lifetimeSubscriptions += ShopEvents::OnSpecialOfferRewardWindowRequested.Subscribe(
        Showing(&WindowController::Show_SpecialOfferRewardWindow));
    lifetimeSubscriptions += ShopEvents::OnNoAdsWindowRequested.Subscribe(
        [] { WindowController::WhenAvailable(&WindowController::ShowNoAdsWindow); });
    lifetimeSubscriptions += ShopEvents::OnCurrencyBought.Subscribe(FlyToCounter);
}

} // namespace Kestrun
