#pragma once

#include "screens/world/WorldLabel.h"
#include "screens/world/WorldScreen.h"
#include "screens/world/map/LevelRewardView.h"
#include "ui/kit/Kit.h"

namespace Kestrun {

// What the four panels of the world page have in common.

/// The strip at the top of a panel's area that holds its back button and its title.
inline constexpr float RoadHeaderHeight = 150.f;

/// The world's name on a ribbon, with its stars at the right.
WorldLabel& BuildWorldLabel(Node& area);
Button& BuildRoadBackButton(Node& area, WorldScreen& page);

/// Fills a row with "Level" and a label for the number, which it returns.
Text& BuildLevelTitle(Node& row, float size);

struct EnergyCostParts {
    Node& group;
    Text& label;
};

/// Adds a price in energy behind a button's text.
EnergyCostParts BuildEnergyCost(const Kit::ButtonParts& button);

/// The description is beside the tile along the horizontal axis, or under it along the vertical one.
LevelRewardView& BuildLevelReward(Node& row, std::string name, Axis axis);

/// Hidden until a tutorial shows it.
Node& BuildTutorialLock(Node& parent, const Anchor& anchor);

} // namespace Kestrun
