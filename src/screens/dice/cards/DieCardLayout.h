#pragma once

#include "screens/dice/cards/DieView.h"
#include "screens/dice/cards/ShardsBar.h"
#include "ui/kit/Arrangement.h"

#include <string>

namespace Kestrun {

/// The picture takes whatever a card of another size has more or less.
inline constexpr Vec2 DieCardSize{312.f, 416.f};

DieView& BuildDieCard(Node& parent, std::string name, const Kit::Place& place = {});
/// For rows of four or five: it looks right from 190 wide, and its name takes two lines.
DieView& BuildSmallDieCard(Node& parent, std::string name, const Kit::Place& place = {});

/// Named "Shards". By default as wide as the parent and `Theme::BarHeight` high.
ShardsBar& BuildShardsBar(Node& parent, const Kit::Place& place = {});

} // namespace Kestrun
