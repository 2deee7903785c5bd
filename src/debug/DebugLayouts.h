#pragma once

#include "utility/Prelude.h"

#include <string>

namespace Kestrun {

class HeroScreenHeroInfo;
class HeroScreenUI;
class LevelSelectionUI;

/// The debug window and its currency form, hidden, in a layer of their own over everything else. Only a tool or a test
/// shows it. Returns the window.
Node& BuildDebugWindow(Node& parent, std::string startUpScene);
/// The debug window with the button that would open it, which removes their layer as soon as it is created.
void BuildDebugTools(Node& parent, std::string startUpScene);

// A screen's own panel, behind a button at its left edge. These build nothing unless debugging is allowed.
void BuildBattleDebug(Node& screen);
void BuildHeroScreenDebug(Node& area, HeroScreenUI& screen);
void BuildLevelSelectionDebug(Node& area, LevelSelectionUI& map);

HeroScreenHeroInfo& BuildHeroReadout(Node& parent);

} // namespace Kestrun
