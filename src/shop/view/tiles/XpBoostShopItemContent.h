#pragma once

#include "shop/view/tiles/ShopTsvShopItemContent.h"

namespace Kestrun {

/// The experience boost. Its one button counts a running boost down, else uses an owned one, else buys one.
class XpBoostShopItemContent final : public ShopTsvShopItemContent {
public:
    /// Of the boost and of its consumable.
    static constexpr int BoostID = 0;

    XpBoostShopItemContent(const ContentShop::ParsedOffer& row, Action buyAction, Action cantBuyAction,
                           Action useAction)
        : ShopTsvShopItemContent(row, std::move(buyAction), std::move(cantBuyAction)),
          useXpBoostAction(std::move(useAction)) {}

    ShopItemViewButtonAction ButtonAction() const override;

    static bool BoostAlreadyActive();
    static int XpBoostAmount();
    static bool HasXpBoosts() { return XpBoostAmount() > 0; }

private:
    static ShopItemViewButtonAction XpBoostInUseButtonAction();
    ShopItemViewButtonAction UseXpBoostButtonAction() const;

    Action useXpBoostAction;
};

} // namespace Kestrun
