/*
 * Declares the function that takes a page node and returns its WorldSelectionUI.
 */
#pragma once

#include "screens/world/selection/WorldSelectionUI.h"

namespace Kestrun {

WorldSelectionUI& BuildWorldSelection(Node& page);

} // namespace Kestrun
