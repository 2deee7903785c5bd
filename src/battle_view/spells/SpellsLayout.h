#pragma once

#include "battle_view/spells/SpellsPanel.h"

namespace Kestrun {

/// The drawer, hidden below a line `floorHeight` above the parent's bottom edge, and the controller of its drags. Add
/// it after the battle's rules, and give it its `manaText`. A dragged icon moves to `draggingLayer`.
SpellsPanel& BuildSpellsPanel(Node& parent, float floorHeight, Node& draggingLayer);

} // namespace Kestrun
