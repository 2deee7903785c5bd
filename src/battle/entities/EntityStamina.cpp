/*
 * Keeps a stamina value and its maximum, and reports changes as the old value with the signed
 * difference. Drains and gains both end in SetStamina, which applies the cap.
 */
#include "battle/entities/EntityStamina.h"

#include <algorithm>

namespace Kestrun::Gameplay {

void EntityStamina::Init(int maximum) {
    maxStamina = currentStamina = maximum;
    OnStaminaChanged.Raise({0, maximum});
}

void EntityStamina::SetStamina(int setValue, bool ignoreMax) {
    const int initial = std::exchange(currentStamina, ignoreMax ? setValue : std::min(setValue, maxStamina));
    OnStaminaChanged.Raise({initial, currentStamina - initial});
}

// Ignores the maximum, so stamina above it is not cut down as well: at 12 of 10, a drain of 1
// leaves 11.
void EntityStamina::DrainStamina(int drainValue) {
    SetStamina(currentStamina + ExpectedStaminaDrainValue(drainValue), true);
}

void EntityStamina::GainStamina(int gainValue, bool ignoreMax) {
    // Meant: an ordinary gain brings stamina that is above the maximum down to it.
    SetStamina(currentStamina + gainValue, ignoreMax);
}

// At 10 of 10 with 3 spent first, a gain of 5 counts as 3.
int EntityStamina::ExpectedStaminaGainValue(int gainValue, bool ignoreMax, int staminaSpentFirst) const {
    return ignoreMax ? gainValue : std::min(gainValue, std::max(0, maxStamina - currentStamina + staminaSpentFirst));
}

int EntityStamina::ExpectedStaminaDrainValue(int drainValue) const {
    return -std::min(currentStamina, drainValue);
}

} // namespace Kestrun::Gameplay
