#pragma once

#include "battle/effects/FadingEffect.h"

namespace Kestrun::Gameplay {

/// At the start of its turn the bearer gains this much stamina, and then the effect weakens.
class StaminaRegenEffect final : public FadingEffect {
public:
    explicit StaminaRegenEffect(int value)
        : FadingEffect(EntityEffectType::Invigorated, value, Multi(), Tick::OwnTurnStart) {}

    /// The stamina for each turn left.
    static int Multi();

    std::string Description() const override { return GetDescriptionTranslation({Value(), Duration()}); }
    void TriggerEffect() override;
};

} // namespace Kestrun::Gameplay
