#pragma once

#include "battle_view/status/EffectsView.h"
#include "ui/kit/Arrangement.h"

namespace Kestrun {

/// One square tile in the middle of the parent. Touches pass through it.
EffectView& BuildEffectView(Node& parent, float size = Theme::IconSize);

/// A centred row of tiles, by default all of the parent. Its node has the `HorizontalLayoutGroup`.
EffectsView& BuildEffectsView(Node& parent, float tileSize, const Kit::Place& place = {});

/// Tiles from the given corner of the place: along its edges while there are few, in full lines when there are more,
/// and a little smaller only when those do not fit. Their numbers never shrink.
EntityEffectsView& BuildEntityEffectsView(Node& parent, float tileSize, ChildAlignment corner, const Anchor& place);

} // namespace Kestrun
