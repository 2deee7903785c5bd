#pragma once

#include "battle/effects/EntityEffect.h"

#include <algorithm>

namespace Kestrun::Gameplay {

/// Stacks that do nothing until Torment or Bully spends them.
class StressedEffect final : public EntityEffect {
public:
    explicit StressedEffect(int stacks)
        : EntityEffect({.type = EntityEffectType::Stressed,
                        .value = std::min(stacks, ValueLimit),
                        .stacking = Stacking::AddValues,
                        .infinite = true}) {}

    std::string Description() const override { return GetDescriptionTranslation({Value()}); }
};

} // namespace Kestrun::Gameplay
