#pragma once

#include "screens/heroes/cards/HeroScreenHeroItemView.h"
#include "screens/heroes/cards/RarityTabs.h"
#include "ui/kit/Arrangement.h"

#include <string>

namespace Kestrun {

/// The portrait takes whatever a larger card has more. A narrower one should be scaled instead.
inline constexpr Vec2 HeroCardSize{324.f, 480.f};

HeroScreenHeroItemView& BuildHeroCard(Node& parent, std::string name, const Kit::Place& place = {});

/// A row named "Rarities" with a tab for each duplicate tier, by default as wide as the parent and 96 high. The tabs
/// only show: touches pass through them.
HeroRarityTabController& BuildRarityTabs(Node& parent, const Kit::Place& place = {});

} // namespace Kestrun
