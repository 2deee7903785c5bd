#pragma once

#include "battle/BattleFwd.h"

namespace Kestrun::Gameplay {

/// Everything that lies under the pointer when a die is let go.
struct DropHits {
    Ref<EnemyEntity> enemy{};
    Ref<HeroEntity> hero{};
    /// The first die other than the dragged one.
    Ref<GameplayDie> die{};
    bool rerollArea = false;
    bool sacrificeArea = false;
    /// The tray.
    bool diceDetectionArea = false;

    /// A drop on this and nothing else.
    static DropHits On(const Target& target);
};

} // namespace Kestrun::Gameplay
