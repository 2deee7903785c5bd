/*
 * Derives a tile's texts, picture and button from one catalogue row. The row is held by reference
 * and must outlive this object, while the balance is read anew at each call. Rows of soft or hard
 * currency show their amount and a pack picture; other types show a translated description and
 * return no picture.
 */
#include "shop/view/tiles/ShopTsvShopItemContent.h"

#include "content/assets/AssetsShop.h"
#include "localization/LocalizationManager.h"
#include "shop/CurrencyUtils.h"
#include "shop/ShopManager.h"
#include "shop/store/StoreManager.h"

namespace Kestrun {

using ItemType = ContentShop::ParsedOffer::ItemType;

std::string ShopTsvShopItemContent::Title() const {
    return Translate(offerContent.title_translation);
}

std::string ShopTsvShopItemContent::Description() const {
    switch (offerContent.GetItemType()) {
    case ItemType::Soft:
        return CurrencyUtils::GetPriceString(CurrencyType::Soft, static_cast<float>(offerContent.soft_amount));
    case ItemType::Hard:
        return CurrencyUtils::GetPriceString(CurrencyType::Hard, static_cast<float>(offerContent.hard_amount));
    default: return Translate(offerContent.description_translation);
    }
}

Sprite ShopTsvShopItemContent::Icon() const {
    const auto& art = AssetsShop::Instance();
    switch (offerContent.GetItemType()) {
    case ItemType::Soft: return art.GetCurrencyPackSprite(CurrencyType::Soft, offerContent.soft_sprite);
    case ItemType::Hard: return art.GetCurrencyPackSprite(CurrencyType::Hard, offerContent.hard_sprite);
    default: return {};
    }
}

ShopItemViewButtonAction ShopTsvShopItemContent::ButtonAction() const {
    const bool canBuy = CanBuy();
    // `cantBuyAction` can be reached although its button is drawn disabled: the balance may drop
    // between a redraw and the click, and `ToggleButtonLock(false)` enables the button whatever
    // the price.
    return {.text = PriceString(), .action = canBuy ? buyAction : cantBuyAction, .interactable = canBuy};
}

std::string ShopTsvShopItemContent::PriceString() const {
    if (offerContent.currency_type == CurrencyType::IAP)
        return StoreManager::Instance()->GetPriceText(offerContent.bundle_id);
    return CurrencyUtils::GetPriceString(offerContent.currency_type, offerContent.cost_money);
}

bool ShopTsvShopItemContent::CanBuy() const {
    // Real money has no balance to compare with, so such a row can be bought at any time.
    // Otherwise the exact amount is enough: a price of 100 passes with a balance of 100 and fails
    // with 99.
    return offerContent.currency_type == CurrencyType::IAP ||
           offerContent.cost_money <=
               static_cast<float>(ShopManager::Instance()->GetBalance(offerContent.currency_type));
}

} // namespace Kestrun
