#pragma once

#include "battle_view/status/EffectsView.h"
#include "ui/kit/Arrangement.h"

namespace Kestrun {

/// One square tile in the middle of the parent. Touches pass through it.
EffectView& BuildEffectView(Node& parent, float size = Theme::IconSize);

/// A centred row of tiles, by default all of the parent. Its node has the `HorizontalLayoutGroup`.
EffectsView& BuildEffectsView(Node& parent, float tileSize, const Kit::Place& place = {});

/// Tiles along the edges of the place, from the given corner, which shrink when there are too many for it.
EntityEffectsView& BuildEntityEffectsView(Node& parent, float tileSize, ChildAlignment corner, const Anchor& place);

} // namespace Kestrun
