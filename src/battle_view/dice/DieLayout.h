#pragma once

#include "battle/BattleFwd.h"

namespace Kestrun::Gameplay {

class GameplayDieView;

/// Both give the `GameplayDie` on this very node a body and six faces.
GameplayDieView& BuildHeroDie(Node& dieNode);
GameplayDieView& BuildEnemyDie(Node& dieNode);

} // namespace Kestrun::Gameplay
