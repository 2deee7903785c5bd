#pragma once

#include "battle/effects/EntityEffect.h"

namespace Kestrun::Gameplay {

/// The hidden effect that every combatant carries: its shield is gone when the opponents' turn ends.
class RemoveShield final : public EntityEffect {
public:
    RemoveShield()
        : EntityEffect({.type = EntityEffectType::RemoveShield,
                        .duration = 0,
                        .tick = Tick::OpponentsTurnEnd,
                        .infinite = true}) {}

    std::string Name() const override { return {}; }
    std::string Description() const override { return {}; }
    EntityEffectPurpose EffectPurpose() const override { return EntityEffectPurpose::Unique; }
    void TriggerEffect() override;
};

} // namespace Kestrun::Gameplay
