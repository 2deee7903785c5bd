#pragma once

#include "screens/world/WorldScreen.h"
#include "screens/world/map/LevelItemView.h"
#include "screens/world/map/LevelSelectionUI.h"

namespace Kestrun {

LevelSelectionUI& BuildLevelMap(WorldScreen& page);
/// It stands on the middle of the parent's bottom edge.
LevelItemView& BuildLevelNode(Node& parent);

} // namespace Kestrun
