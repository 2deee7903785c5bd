/*
 * Ties value and duration together, so that each turn takes one fixed step off the effect.
 */
#include "battle/effects/FadingEffect.h"

#include <algorithm>

namespace Kestrun::Gameplay {

FadingEffect::FadingEffect(EntityEffectType type, int value, int valuePerTurn, Tick tick)
    : EntityEffect({.type = type, .tick = tick}), valuePerTurn(valuePerTurn) {
    SetStrength(value);
}

void FadingEffect::DecrementDuration() {
    // Set before the base call, which may announce the change or remove the effect. With 2 per
    // turn, a value of 5 lasts two turns: 5, then 2, then gone.
    SetValue(valuePerTurn * std::max(Duration() - 1, 0));
    EntityEffect::DecrementDuration();
}

void FadingEffect::SetStrength(int value) {
    SetValue(value);
    // Divides the capped value, rounding down; a step of 0 gives no duration instead of a division
    // by zero.
    SetDuration(valuePerTurn != 0 ? Value() / valuePerTurn : 0);
}

} // namespace Kestrun::Gameplay
