#pragma once

#include "utility/Prelude.h"

namespace Kestrun {

class ShopChestsPanel;

/// Its tiles are "Chest1" to "Chest3", and its tabs "HeroTab", "StrengthTab" and so on.
ShopChestsPanel& BuildShopChestsPanel(Node& parent);

} // namespace Kestrun
