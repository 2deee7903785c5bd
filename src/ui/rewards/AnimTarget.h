#pragma once

namespace Kestrun {

/// The counter to which a reward's icons fly.
enum class AnimTarget { SOFT, HARD, HERO, SHARDS, KEYS, NONE };

} // namespace Kestrun
