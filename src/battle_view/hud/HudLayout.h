#pragma once

#include "battle_view/hud/GameplayEnemiesUI.h"
#include "battle_view/hud/GameplayHeroUI.h"
#include "battle_view/hud/GameplayUI.h"

namespace Kestrun::Gameplay {

class BattleArena;

/// The layers above the dice and below the windows.
inline constexpr int FxSortingOrder = 20;
inline constexpr int TooltipSortingOrder = 30;
inline constexpr int PreviewSortingOrder = 35;
inline constexpr int BlackScreenSortingOrder = 50;

// `screen` is the safe area. Particles and numbers go on `fxLayer`.
GameplayEnemiesUI& BuildEnemiesUI(Node& screen, Node& fxLayer);
GameplayHeroUI& BuildHeroUI(Node& screen, Node& fxLayer);
GameplayUI& BuildGameplayUI(Node& screen, BattleArena& arena);

} // namespace Kestrun::Gameplay
