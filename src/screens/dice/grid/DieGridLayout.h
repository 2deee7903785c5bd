#pragma once

#include "screens/dice/grid/DieGridDetails.h"
#include "screens/dice/grid/WindowDieUpgradeGrid.h"

namespace Kestrun {

/// Makes a column without gaps, about 1000 wide, the grid. Its cells are named "Side1" to "Side6".
WindowDieUpgradeGrid& BuildDieUpgradeGrid(Node& column);

/// Named "Details". It wants a height of 300.
DieGridDetails& BuildDieGridDetails(Node& parent, const Anchor& place);

} // namespace Kestrun
