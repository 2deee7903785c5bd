#pragma once

#include "content/ContentShop.h"
#include "shop/view/tiles/ShopItemContent.h"

#include <memory>

namespace Kestrun {

/// A chest, at whatever opening it costs just now. It keeps a copy of the row, which a tutorial may have made up, and
/// which the open action may share.
class ChestTsvShopItemContent final : public ShopItemContent {
public:
    using Chest = ContentShop::ParsedChest;

    ChestTsvShopItemContent(std::shared_ptr<const Chest> chest, Action openAction)
        : chestTsv(std::move(chest)), openAction(std::move(openAction)) {}

    std::string Title() const override;
    std::string Description() const override;
    Sprite Icon() const override;
    ShopItemViewButtonAction ButtonAction() const override;
    TimeSpan FreeTimeLeft() const override { return chestTsv->TimeLeft(); }

private:
    std::string PriceString(CurrencyType currency) const;

    std::shared_ptr<const Chest> chestTsv;
    Action openAction;
};

} // namespace Kestrun
