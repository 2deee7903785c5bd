#pragma once

#include "screens/dice/info/DieInfoPanels.h"
#include "screens/dice/info/DieInfoUI.h"

namespace Kestrun {

/// Named "DieInfoWindow", and as large as the screen. "Forge" is near the top and "Back" at the foot, so that each is
/// clear of a tutorial's hint at the other end.
DieInfoUI& BuildDieInfoWindow(Node& parent);

/// As wide as the parent and as high as its six sides.
DieDetailsPanel& BuildDieDetailsPanel(Node& parent);

} // namespace Kestrun
