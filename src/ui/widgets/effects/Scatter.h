#pragma once

#include "utility/Prelude.h"

namespace Kestrun {

/// A random offset of at most this length. Every point of the disc is equally likely.
Vec2 Scatter(float radius);

} // namespace Kestrun
