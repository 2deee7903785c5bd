#pragma once

#include "utility/Prelude.h"

namespace Kestrun::Gameplay {

/// The battle that is selected in `BattleManager`: its rules, its table, its screen and its windows.
void BuildBattleScene(Node& scene);

} // namespace Kestrun::Gameplay
