#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Kestrun {

/// A sum that stops at the ends of the 32-bit range. Saved counts can be anything, and must never wrap around.
constexpr int SaturatingAdd(int count, std::int64_t change) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(count + change, Limits::min(), Limits::max()));
}

} // namespace Kestrun
