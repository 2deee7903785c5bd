#pragma once

#include "battle_view/dice/DieSlotViews.h"

namespace Kestrun::Gameplay {

/// Slots are square. An enemy's marks reach about 20 below its slot, a hero's count as far above.
inline constexpr float HeroDieSlotSize = 164.f;
inline constexpr float EnemyDieSlotSize = 130.f;

/// Both go into a row, or the middle of any other parent, and let touches through.
HeroDieSlotView& BuildHeroDieSlot(Node& parent);
EnemyDieSlotView& BuildEnemyDieSlot(Node& parent);

} // namespace Kestrun::Gameplay
