#pragma once

#include "content/ContentShop.h"
#include "shop/view/tiles/ShopItemContent.h"

namespace Kestrun {

/// A chest, at whatever opening it costs just now. It keeps a copy of the row, which a tutorial may have made up.
class ChestTsvShopItemContent final : public ShopItemContent {
public:
    ChestTsvShopItemContent(ContentShop::ParsedChest chest, Action openAction)
        : chestTsv(std::move(chest)), openAction(std::move(openAction)) {}

    std::string Title() const override;
    std::string Description() const override;
    Sprite Icon() const override;
    ShopItemViewButtonAction ButtonAction() const override;
    TimeSpan FreeTimeLeft() const override { return chestTsv.TimeLeft(); }

    std::string PriceString() const;

private:
    ContentShop::ParsedChest chestTsv;
    Action openAction;
};

} // namespace Kestrun
