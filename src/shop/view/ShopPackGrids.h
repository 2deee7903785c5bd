#pragma once

#include "utility/Prelude.h"

namespace Kestrun {

/// Marks the grid of the hard-currency packs.
class ShopHardGrid final : public Component {};

/// Marks the grid of the soft-currency packs.
class ShopSoftGrid final : public Component {};

} // namespace Kestrun
