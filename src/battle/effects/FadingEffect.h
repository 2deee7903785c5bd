#pragma once

#include "battle/effects/EntityEffect.h"

namespace Kestrun::Gameplay {

/// An effect that is worth a fixed amount for each turn that it has left, and so weakens as it runs out. Only its first
/// value may lie between two such steps.
class FadingEffect : public EntityEffect {
public:
    void Stack(const EntityEffect& other) override { SetStrength(valuePerTurn * (Duration() + other.Duration())); }
    void DecrementDuration() override;

protected:
    FadingEffect(EntityEffectType type, int value, int valuePerTurn, Tick tick);

    /// Sets the value, and the duration that follows from it.
    void SetStrength(int value);

private:
    int valuePerTurn;
};

} // namespace Kestrun::Gameplay
