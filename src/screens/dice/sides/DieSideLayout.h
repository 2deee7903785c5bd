#pragma once

#include "screens/dice/sides/DieSideView.h"
#include "ui/kit/Theme.h"

#include <string>

namespace Kestrun {

/// A square tile in the middle of the parent, which looks right from 120 to 300. Touches pass through it.
DieSideView& BuildDieSideView(Node& parent, std::string name, float size = Theme::TileSize);
/// The same as a button that opens the side's own window.
DieSideView& BuildDieSideButton(Node& parent, std::string name, float size = Theme::TileSize);

} // namespace Kestrun
