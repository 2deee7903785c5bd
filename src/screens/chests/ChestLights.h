#pragma once

#include "utility/Prelude.h"

#include <vector>

// The glitter around a chest. Touches pass through all of it.
namespace Kestrun {

/// A warm glow with slowly turning rays, in the middle of the parent. Add it before the chest.
Node& BuildChestHalo(Node& parent, float diameter);
/// Twinkles that keep rising from an area.
Node& BuildChestSparkles(Node& parent, const Anchor& area);
/// A fountain of stars and a ring of light from the middle of the parent, which remove themselves.
void BurstFromChest(Node& parent);
/// What a burst draws.
std::vector<Sprite> BurstPictures();

} // namespace Kestrun
