#pragma once

#include "utility/Prelude.h"

namespace Kestrun {
class WindowController;
}

namespace Kestrun::Gameplay {
class GameplayHeroUI;
class GameplayUI;
} // namespace Kestrun::Gameplay

namespace Kestrun::Tutorial {

class BattleTutorialController;

/// Adds the hands to the battle screen, and moves the hints of this scene onto its table.
BattleTutorialController& BuildBattleTutorial(Node& screen, const Gameplay::GameplayUI& ui,
                                              const Gameplay::GameplayHeroUI& heroUI, WindowController& windows);

} // namespace Kestrun::Tutorial
