#pragma once

#include "battle/BattleFwd.h"
#include "battle/entities/ValueChangeInfo.h"

namespace Kestrun::Gameplay {

/// A combatant's stamina, which pays for its dice. It knows nothing of status effects.
class EntityStamina {
public:
    /// Also for a change of 0.
    Event<const ValueChangeInfo&> OnStaminaChanged;

    void Init(int maximum);

    int MaxStamina() const { return maxStamina; }
    int CurrentStamina() const { return currentStamina; }
    /// From 0 to 100.
    float StaminaPercent() const { return static_cast<float>(currentStamina) / static_cast<float>(maxStamina) * 100.f; }

    void SetStamina(int setValue, bool ignoreMax);
    void DrainStamina(int drainValue);
    void GainStamina(int gainValue, bool ignoreMax);
    /// As if `staminaSpentFirst` had been paid before the gain.
    int ExpectedStaminaGainValue(int gainValue, bool ignoreMax, int staminaSpentFirst = 0) const;
    /// 0 or negative.
    int ExpectedStaminaDrainValue(int drainValue) const;

private:
    int maxStamina = 0;
    int currentStamina = 0;
};

} // namespace Kestrun::Gameplay
