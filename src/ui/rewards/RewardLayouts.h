#pragma once

#include "ui/kit/Arrangement.h"
#include "ui/rewards/AmountPanel.h"
#include "ui/rewards/ItemView.h"
#include "ui/rewards/ObjectReceiveAnimation.h"
#include "ui/rewards/RewardView.h"

#include <string>

// The tiles are `Theme::TileSize` square by default, and look right from 130 to 320.
namespace Kestrun {

/// With a button. Until it is given a die or an enemy it has a hero's background.
ItemView& BuildItemView(Node& parent, std::string name, const Kit::Place& place = {});
/// The same without a button: touches pass through it.
ItemView& BuildItemPicture(Node& parent, std::string name, const Kit::Place& place = {});

/// Empty until it is given a reward; set `inShop` first. Touches pass through it.
RewardView& BuildRewardView(Node& parent, std::string name, const Kit::Place& place = {});

/// A dark strip named "Amount", by default across the bottom of a tile.
AmountPanel& BuildAmountPanel(Node& parent, const Kit::Place& place = {});

/// Icons fly to the middle of these, which pulse meanwhile. Give each a node of its own.
struct FlyInTargets {
    Node& soft;
    Node& hard;
    Node& hero;
    Node& shards;
    Node& keys;
};

/// A layer above the windows.
ObjectReceiveAnimation& BuildObjectReceiveAnimation(Node& parent, const FlyInTargets& targets);

} // namespace Kestrun
