/*
 * Keeps health and shield and reports each change as a signed difference. Damage goes in two
 * steps: ExpectedDamageResult computes the loss without changing anything, and ApplyLoss carries
 * it out. Values are stored before events are raised, so listeners read the new state.
 */
#include "battle/entities/EntityHealth.h"

namespace Kestrun::Gameplay {

void EntityHealth::Init(int maximum) {
    maxHealth = currentHealth = maximum;
    OnHealthValueChanged.Raise(0);
    OnHealthChanged.Raise({.health = {0, maximum}});
}

EntityHealth::HealthChangeInfo EntityHealth::ExpectedDamageResult(int damageValue) const {
    // The shield takes its part first: damage 5 against shield 3 gives -3 shield and -2 health.
    const int absorbed = std::min(currentShield, damageValue);
    return Change(absorbed - damageValue, -absorbed);
}

EntityHealth::HealthChangeInfo EntityHealth::ApplyLoss(const HealthChangeInfo& loss) {
    currentHealth += loss.health.valueChange;
    currentShield += loss.shield.valueChange;
    if (loss.ShieldDamage() > 0)
        OnShieldValueChanged.Raise(loss.shield.valueChange);
    if (loss.HealthDamage() > 0)
        OnHealthValueChanged.Raise(loss.health.valueChange);
    OnHealthChanged.Raise(loss);
    // Raised last, and again for each further loss at or below zero, not just for the first.
    if (!HealthAboveZero())
        OnHealthEqualZero.Raise();
    return loss;
}

EntityHealth::HealthChangeInfo EntityHealth::Heal(int healValue) {
    if (healValue <= 0)
        return NoChange();
    // Healing stops at the maximum: at 18 of 20, a heal of 5 adds 2.
    const HealthChangeInfo change = Change(std::min(maxHealth - currentHealth, healValue), 0);
    currentHealth += change.health.valueChange;
    OnHealthValueChanged.Raise(change.health.valueChange);
    OnHealthChanged.Raise(change);
    return change;
}

EntityHealth::HealthChangeInfo EntityHealth::ModifyShield(int shieldValue) {
    if (shieldValue == 0)
        return NoChange();
    // A shield cannot go below zero: taking 6 from 4 removes 4.
    const HealthChangeInfo change = Change(0, std::max(shieldValue, -currentShield));
    currentShield += change.shield.valueChange;
    OnShieldValueChanged.Raise(change.shield.valueChange);
    OnHealthChanged.Raise(change);
    return change;
}

// Does not clamp to the maximum, and does not raise OnHealthEqualZero even at 0.
void EntityHealth::SetHealth(int setValue, bool triggerEvents) {
    const HealthChangeInfo change = Change(setValue - currentHealth, 0);
    currentHealth = setValue;
    if (!triggerEvents)
        return;
    OnHealthValueChanged.Raise(change.health.valueChange);
    OnHealthChanged.Raise(change);
}

} // namespace Kestrun::Gameplay
