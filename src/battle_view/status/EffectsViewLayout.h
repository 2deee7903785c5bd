#pragma once

#include "battle_view/status/EffectsView.h"
#include "ui/kit/Arrangement.h"

namespace Kestrun {

/// One square tile in the middle of the parent. Touches pass through it.
EffectView& BuildEffectView(Node& parent, float size = Theme::IconSize);

/// A centred row of tiles, by default all of the parent. Its node has the `HorizontalLayoutGroup`.
EffectsView& BuildEffectsView(Node& parent, float tileSize, const Kit::Place& place = {});

/// Tiles in columns spread across the place, two or up to `mostColumns` as they need, a row at a time from the top or
/// the foot of the place as the corner says; rows that do not fit overlap from the foot up, each leaving the numbers
/// of the row below in sight. Their numbers never shrink.
EntityEffectsView& BuildEntityEffectsView(Node& parent, float tileSize, std::size_t mostColumns, ChildAlignment corner,
                                          const Anchor& place);

} // namespace Kestrun
