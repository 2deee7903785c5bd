#pragma once

#include "utility/Prelude.h"

#include <string>

namespace Kestrun {

class HeroScreenHeroInfo;
class HeroScreenUI;
class LevelSelectionUI;

/// The debug window, its currency form and the button that opens them, over everything else. All of it removes itself
/// unless a `DebugManager` before it has allowed debugging.
void BuildDebugWindow(Node& parent, std::string startUpScene);

// A screen's own panel, behind a button at its left edge. These build nothing unless debugging is allowed.
void BuildBattleDebug(Node& screen);
void BuildHeroScreenDebug(Node& area, HeroScreenUI& screen);
void BuildLevelSelectionDebug(Node& area, LevelSelectionUI& map);

HeroScreenHeroInfo& BuildHeroReadout(Node& parent);

} // namespace Kestrun
