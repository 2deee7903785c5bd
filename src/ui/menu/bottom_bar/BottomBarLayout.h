/*
 * Offers the builder of the menu's bottom bar, which returns its panel.
 */
#pragma once

#include "utility/Prelude.h"

namespace Kestrun {

class MenuScreensPanel;

MenuScreensPanel& BuildMenuBottomBar(Node& parent);

} // namespace Kestrun
