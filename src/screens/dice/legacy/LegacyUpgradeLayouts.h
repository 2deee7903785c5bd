#pragma once

#include "screens/dice/legacy/WindowDieUpgradeTable.h"
#include "screens/dice/legacy/WindowDieUpgradeTree.h"

// Each fills its parent, which should be about 1000 wide, and is hidden until `Show`.
namespace Kestrun {

WindowDieUpgradeTree& BuildDieUpgradeTree(Node& parent);
WindowDieUpgradeTable& BuildDieUpgradeTable(Node& parent);

} // namespace Kestrun
