#pragma once

#include "battle_view/tooltips/GameplayTooltipPopup.h"

namespace Kestrun {

/// Hangs from the parent's top edge, inactive until it is first shown. Touches pass through it.
GameplayTooltipPopup& BuildGameplayTooltipPopup(Node& parent);

} // namespace Kestrun
