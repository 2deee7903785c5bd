#pragma once

#include "battle/BattleFwd.h"

namespace Kestrun::Gameplay {

class GameplayDieView;

/// Both give the `GameplayDie` on this very node a body and six faces. Enemies pay no stamina, so theirs show no cost.
GameplayDieView& BuildHeroDie(Node& dieNode);
GameplayDieView& BuildEnemyDie(Node& dieNode);

} // namespace Kestrun::Gameplay
