#pragma once

#include "utility/Prelude.h"

namespace Kestrun {

class ShopUI;

/// The whole shop as one list, in the area of a page that the menu's bars leave free.
ShopUI& BuildShopUI(Node& page);

} // namespace Kestrun
