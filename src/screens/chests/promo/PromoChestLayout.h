#pragma once

#include "screens/chests/promo/PromoChestWindow.h"
#include "screens/chests/promo/ShopPromoChestPanel.h"
#include "ui/kit/Arrangement.h"

namespace Kestrun {

/// Named "PromoChest". By default as wide as the parent, which should be about 1000, and 440 high.
ShopPromoChestPanel& BuildShopPromoChestPanel(Node& parent, const Kit::Place& place = {});
PromoChestWindow& BuildPromoChestWindow(Node& parent);

} // namespace Kestrun
