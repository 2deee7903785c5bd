#pragma once

#include "engine/widgets/controls/Button.h"
#include "screens/dice/sides/DieSideView.h"
#include "ui/kit/Theme.h"

#include <string>

namespace Kestrun {

/// A square tile in the middle of the parent, which looks right from 120 to 300. Touches pass through it.
DieSideView& BuildDieSideView(Node& parent, std::string name, float size = Theme::TileSize);
/// The same as a button that opens the side's own window.
DieSideView& BuildDieSideButton(Node& parent, std::string name, float size = Theme::TileSize);

/// Gives a button that buys a side the sound of an upgrade in place of its click.
Button& WithUpgradeSound(Button& button);

} // namespace Kestrun
