#pragma once

#include "utility/Prelude.h"

#include <string_view>

namespace Kestrun::Kit {

/// Bursts one of the particle effects that `AssetsVfxTemplates` names from the middle of the parent. The node removes
/// itself afterwards. An unknown name logs an error and shows nothing.
Node& Vfx(Node& parent, std::string_view name);

} // namespace Kestrun::Kit
