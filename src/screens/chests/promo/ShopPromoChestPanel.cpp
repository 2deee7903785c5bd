/*
 * Sells the promoted chest on the shop page. OnEnable looks up the chest or switches the panel
 * off, and the price, the button's state and the purchase all read the pointer that it stores, so
 * they may run only once a chest has been found. While the panel is subscribed, each change of a
 * currency balance makes it check again whether the chest can be paid for.
 */
#include "screens/chests/promo/ShopPromoChestPanel.h"

#include "content/remote/RemoteConfig.h"
#include "data/rewards/ChestReward.h"
#include "data/save/GameData.h"
#include "engine/widgets/graphics/Text.h"
#include "localization/LocalizationManager.h"
#include "screens/chests/promo/PromoBanner.h"
#include "shop/ShopManager.h"
#include "ui/widgets/GrayableGraphic.h"
#include "ui/windows/WindowController.h"

#include <memory>
#include <utility>

namespace Kestrun {

void ShopPromoChestPanel::OnEnable() {
    if (RemoteConfig::NewDiceShopBanner() == RemoteConfig::BannerOff) {
        SetActive(false);
        return;
    }
    promoChest = PromoBanner::PromoChest();
    if (!promoChest) {
        Log::Error("There is a promotion, but no chest of type Promo");
        SetActive(false);
        return;
    }
    RefreshUI();
    RefreshBttnBuy();
    // Comes last because RefreshBttnBuy reads promoChest without a check: the returns above leave
    // without subscribing.
    subscriptions += ShopManager::OnAnyCurrencyBalanceChanged.Subscribe([this] { RefreshBttnBuy(); });
}

void ShopPromoChestPanel::RefreshUI() {
    priceText->SetText(fmt::format("{} <sprite name=hard>", promoChest->chest_hard_cost));
    // A banner that is neither off nor the promo chest keeps the panel on the page, but without
    // its buy button.
    bttnBuyHolder->SetActive(RemoteConfig::NewDiceShopBanner() == RemoteConfig::BannerPromoChest);
}

void ShopPromoChestPanel::RefreshBttnBuy() {
    SetButtonInteractable(*bttnBuy,
                          ShopManager::Instance()->PurchasePossible(CurrencyType::Hard, promoChest->chest_hard_cost));
}

// It records no click position: its rewards fly from where the shop's last purchase was made.
void ShopPromoChestPanel::ActionBuyChest() {
    // Declared outside the block to outlive the save; it stays null when the purchase is refused,
    // which the check below turns into a message.
    std::shared_ptr<ChestReward> contents;
    {
        // The price and what the chest holds are saved together, before its window shows them.
        const GameData::OneSave oneSave;
        if (ShopManager::Instance()->TryToPurchase(CurrencyType::Hard, promoChest->chest_hard_cost))
            contents = ChestReward::Open(*promoChest, CurrencySource::Bought);
    }
    WindowController& windows = *WindowController::Instance();
    if (!contents) {
        windows.Show_ConfirmationWindow(Translate("shop_not_enough"), {});
        return;
    }
    windows.Show_ChestOpenWindow(*promoChest, CurrencySource::Bought, std::move(contents));
}

} // namespace Kestrun
