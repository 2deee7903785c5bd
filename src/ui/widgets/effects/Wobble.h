#pragma once

#include "engine/tween/Tween.h"
#include "utility/Prelude.h"

namespace Kestrun {

/// Rocks an upright node to and fro by up to so many degrees, less and less, until it stands upright again.
Tween Wobble(Node& node, float degrees, float seconds);

} // namespace Kestrun
