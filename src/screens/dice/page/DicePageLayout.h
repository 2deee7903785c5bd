#pragma once

#include "screens/dice/page/DiceScreenUI.h"

namespace Kestrun {

/// Fills the room between the menu's bars, and is hidden until it is opened. A card is named after its die's id:
/// "Die101".
DiceScreenUI& BuildDiceScreenUI(Node& page);

} // namespace Kestrun
