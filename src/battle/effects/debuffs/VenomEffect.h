#pragma once

#include "battle/effects/FadingEffect.h"

namespace Kestrun::Gameplay {

/// At the end of its turn the bearer takes this much true damage, and then the venom weakens.
class VenomEffect final : public FadingEffect {
public:
    explicit VenomEffect(int damage) : FadingEffect(EntityEffectType::Venom, damage, Multi(), Tick::OwnTurnEnd) {}

    /// The damage for each turn left.
    static int Multi();

    std::string Description() const override { return GetDescriptionTranslation({Value(), Duration()}); }
    void TriggerEffect() override;
    void ModifyValue(int change) override;
};

} // namespace Kestrun::Gameplay
