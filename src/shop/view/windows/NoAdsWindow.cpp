/*
 * Sells one of two offers, chosen by a remote flag that also decides the text and whether the
 * rewards are shown. `Init` must run before `ActionTryBuy`, as it sets the offer id that the
 * price, the catalogue lookup and the purchase share.
 */
#include "shop/view/windows/NoAdsWindow.h"

#include "content/remote/RemoteConfig.h"
#include "data/rewards/Rewards.h"
#include "engine/widgets/graphics/Text.h"
#include "shop/ShopManager.h"
#include "shop/store/StoreManager.h"
#include "ui/rewards/RewardView.h"
#include "ui/rewards/ShopClick.h"

namespace Kestrun {

void NoAdsWindow::Init() {
    const bool bundled = RemoteConfig::NoAdsVariant();
    noAdsOfferID = bundled ? "no_ads_1" : "no_ads_0";
    ShowBundle(bundled);
    description->SetText(bundled ? "GET IT ALL NOW\n<size=80%>AND UNLOCK INSTANT ADS REWARDS"
                                 : "No more waiting!\n<size=80%>Get instant rewards!");
    labelPrice->SetText(StoreManager::Instance()->GetPriceText(noAdsOfferID));
    TryToOpenWindow();
}

void NoAdsWindow::ActionTryBuy() {
    ShopClick::SetPosition(labelPrice->GetNode().Position());
    // The purchase may complete after the window is gone, so the callback holds a `Ref` and tests
    // it before closing.
    ShopManager::Instance()->MakePurchase(noAdsOfferID, [self = Ref<Window>(*this)] {
        if (self)
            self->CloseWindow();
    });
}

void NoAdsWindow::ShowBundle(bool bundled) const {
    const auto* row = ContentShop::Instance().GetOffer(noAdsOfferID);
    if (!row)
        Log::Warning("The catalogue has no row {}", noAdsOfferID);
    // A missing row hides the rewards even in the bundle variant, but the window still opens with
    // its price.
    for (const auto& view : rewardViews)
        view->SetActive(bundled && row);
    if (!bundled || !row)
        return;

    const auto bought = [](CurrencyType type, int amount) {
        return std::make_shared<CurrencyReward>(type, amount, CurrencySource::Bought);
    };
    rewardViews[0]->SetReward(bought(CurrencyType::Hard, row->hard_amount));
    rewardViews[1]->SetReward(bought(CurrencyType::Key, row->key_amount));
    rewardViews[2]->SetReward(bought(CurrencyType::Soft, row->soft_amount));
}

} // namespace Kestrun
