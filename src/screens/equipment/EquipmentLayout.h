/*
 * Declares the builder that gives a world page its battle equipment selection.
 */
#pragma once

#include "screens/equipment/BattleEquipmentSelectionUI.h"
#include "screens/world/WorldScreen.h"

namespace Kestrun {

BattleEquipmentSelectionUI& BuildEquipmentSelection(WorldScreen& page);

} // namespace Kestrun
