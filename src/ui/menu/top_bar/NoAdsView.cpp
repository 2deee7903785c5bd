/*
 * Runs the button that sells the removal of ads. A refresh, on enabling and after purchases or
 * changed offers, shows it as owned, as a way to a window, or with its price. A tap follows the
 * same remote setting as the label, so that it does what the label says.
 */
#include "ui/menu/top_bar/NoAdsView.h"

#include "content/remote/RemoteConfig.h"
#include "data/save/GameData.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "shop/ShopEvents.h"
#include "shop/ShopManager.h"
#include "shop/offers/SpecialOffersManager.h"
#include "shop/store/StoreManager.h"
#include "ui/rewards/ShopClick.h"

namespace Kestrun {
namespace {

// Used for both the price and the purchase, so that what is shown is what is bought.
constexpr const char* NoAdsProduct = "no_ads_0";

} // namespace

void NoAdsView::OnEnable() {
    subscriptions += ShopManager::OnPurchaseEvent.Subscribe([this] { Refresh(); });
    subscriptions += SpecialOffersManager::OffersChangedEvent.Subscribe([this] { Refresh(); });
    Refresh();
}

void NoAdsView::Refresh() {
    const bool owned = GameData::AccountData().NoAdsActive();
    // Once owned, the button takes no more taps, so the removal can't be bought again from here.
    button->SetInteractable(!owned);
    if (owned) {
        priceLabel->SetText("ACTIVE!");
        buttonImage->SetSprite(activatedSprite);
        return;
    }
    priceLabel->SetText(RemoteConfig::NoAdsVariant() ? "OPEN" : StoreManager::Instance()->GetPriceText(NoAdsProduct));
}

void NoAdsView::BttnNoAds() {
    if (RemoteConfig::NoAdsVariant()) {
        ShopEvents::OnNoAdsWindowRequested.Raise();
        return;
    }
    ShopClick::SetPosition(priceLabel->GetNode().Position());
    // The purchase may finish after this view is gone. The Ref is tested then, where a bare `this`
    // would be left dangling.
    ShopManager::Instance()->MakePurchase(NoAdsProduct, [self = Ref<NoAdsView>(*this)] {
        if (self)
            self->Refresh();
    });
}

} // namespace Kestrun
