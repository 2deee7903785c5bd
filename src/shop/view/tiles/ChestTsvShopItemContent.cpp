#include "shop/view/tiles/ChestTsvShopItemContent.h"

#include "content/assets/AssetsShop.h"
#include "localization/LocalizationManager.h"
#include "shop/CurrencyUtils.h"
#include "shop/ShopManager.h"

namespace Kestrun {

std::string ChestTsvShopItemContent::Title() const {
    return Translate(chestTsv->nameTranslationID);
}

std::string ChestTsvShopItemContent::Description() const {
    return Translate(chestTsv->descTranslationID);
}

Sprite ChestTsvShopItemContent::Icon() const {
    return AssetsShop::Instance().GetChestClosedSprite(chestTsv->chestSpriteID);
}

ShopItemViewButtonAction ChestTsvShopItemContent::ButtonAction() const {
    const Price price = chestTsv->Price();
    if (price.amount == 0.f)
        return {.text = Translate("shop_free"), .action = openAction, .interactable = true};

    // A price in hard currency can always be pressed: a short balance then leads to the packs.
    const bool pressable =
        price.currencyType == CurrencyType::Hard ||
        ShopManager::Instance()->PurchasePossible(price.currencyType, static_cast<int>(price.amount));
    return {.text = PriceString(price.currencyType), .action = openAction, .interactable = pressable};
}

// The chest's cost in the currency that opening it takes just now.
std::string ChestTsvShopItemContent::PriceString(CurrencyType currency) const {
    if (currency == CurrencyType::Key)
        return CurrencyUtils::GetKeysPriceString(chestTsv->chest_key_cost);
    const int cost = currency == CurrencyType::Soft ? chestTsv->chest_soft_cost : chestTsv->chest_hard_cost;
    return CurrencyUtils::GetPriceString(currency, static_cast<float>(cost));
}

} // namespace Kestrun
