#pragma once

#include "content/ContentShop.h"
#include "shop/view/tiles/ShopItemContent.h"

namespace Kestrun {

/// A row of the catalogue, paid for in currency or real money.
class ShopTsvShopItemContent : public ShopItemContent {
public:
    /// Either action may be empty.
    ShopTsvShopItemContent(const ContentShop::ParsedOffer& row, Action buyAction, Action cantBuyAction)
        : offerContent(row), buyAction(std::move(buyAction)), cantBuyAction(std::move(cantBuyAction)) {}

    std::string Title() const override;
    std::string Description() const override;
    Sprite Icon() const override;
    ShopItemViewButtonAction ButtonAction() const override;
    std::string PromoLabel() const override { return offerContent.label; }

    std::string PriceString() const;
    bool CanBuy() const;

private:
    const ContentShop::ParsedOffer& offerContent;
    Action buyAction;
    Action cantBuyAction;
};

} // namespace Kestrun
