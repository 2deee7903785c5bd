#pragma once

#include "screens/heroes/info/HeroOverview.h"
#include "screens/heroes/info/HeroUpgradesPanel.h"

namespace Kestrun {

inline constexpr float HeroOverviewHeight = 560.f;

/// Its top right corner is left free for a button.
HeroOverview& BuildHeroOverview(Node& parent, const Anchor& anchor);
/// Fills the parent.
HeroUpgradesPanel& BuildHeroUpgradesPanel(Node& parent);

} // namespace Kestrun
