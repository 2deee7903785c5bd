#pragma once

#include "screens/dice_pass/DicePassPanel.h"

namespace Kestrun {

/// Covers a parent as large as the screen. Inactive until it is opened.
DicePassPanel& BuildDicePassPanel(Node& parent);

} // namespace Kestrun
