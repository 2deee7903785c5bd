#pragma once

#include "battle/BattleFwd.h"

#include <string_view>

namespace Kestrun::Gameplay {

class BattleArena;

/// The layer of the dice. Whatever must cover them (tooltip, black screen) needs a `Canvas` of a higher order.
inline constexpr int DiceSortingOrder = 10;
/// Within that order, what is nearer to the camera is drawn in front.
inline constexpr float DicePlaneDistance = 100.f;
inline constexpr float OverDicePlaneDistance = 50.f;
inline constexpr float CarriedDiePlaneDistance = 25.f;

/// The selected world's "battle" backdrop, "table" or "emblem".
Sprite ArenaPicture(std::string_view part);

/// The selected world's backdrop over all of the parent, and its dice table at `place`: add it before the rest of the
/// screen. The table should be about as wide as the screen and at least 420 high, and no hit target may cover it.
BattleArena& BuildBattleArena(Node& parent, const Anchor& place);

/// Puts a node such as the turn banner on the table: thrown dice roll over it, and grabbed ones slip away beneath it.
void LayOnTable(Node& layer, BattleArena& arena);

} // namespace Kestrun::Gameplay
