#pragma once

#include "battle/BattleFwd.h"
#include "battle/entities/ValueChangeInfo.h"

#include <algorithm>

namespace Kestrun::Gameplay {

/// A combatant's health and shield. It knows nothing of status effects. Health may fall below 0; the shield may not.
class EntityHealth {
public:
    struct HealthChangeInfo {
        ValueChangeInfo health;
        ValueChangeInfo shield;

        // The amounts lost, as positive numbers. "To0" leaves out the overkill.
        int HealthDamage() const { return std::max(0, -health.valueChange); }
        int HealthDamageTo0() const { return std::min(HealthDamage(), health.initialValue); }
        int ShieldDamage() const { return std::max(0, -shield.valueChange); }
        int TotalDamage() const { return HealthDamage() + ShieldDamage(); }
        int TotalDamageTo0() const { return HealthDamageTo0() + ShieldDamage(); }

        bool operator==(const HealthChangeInfo&) const = default;
    };

    Event<const HealthChangeInfo&> OnHealthChanged;
    /// These two carry the signed change.
    Event<int> OnHealthValueChanged;
    Event<int> OnShieldValueChanged;
    /// After every damage that leaves no health, also when there was none before.
    Event<> OnHealthEqualZero;

    void Init(int maximum);

    int MaxHealth() const { return maxHealth; }
    int CurrentHealth() const { return currentHealth; }
    int CurrentShield() const { return currentShield; }
    /// From 0 to 100.
    float HealthPercent() const { return static_cast<float>(currentHealth) / static_cast<float>(maxHealth) * 100.f; }
    bool HealthAboveZero() const { return currentHealth > 0; }

    /// The shield takes it first.
    HealthChangeInfo Damage(int damageValue) { return ApplyLoss(ExpectedDamageResult(damageValue)); }
    /// Passes the shield by.
    HealthChangeInfo TrueDamage(int damageValue) { return ApplyLoss(ExpectedTrueDamageResult(damageValue)); }
    HealthChangeInfo ExpectedDamageResult(int damageValue) const;
    HealthChangeInfo ExpectedTrueDamageResult(int damageValue) const { return Change(-damageValue, 0); }
    HealthChangeInfo NoChange() const { return Change(0, 0); }

    HealthChangeInfo Heal(int healValue);
    HealthChangeInfo ModifyShield(int shieldValue);
    HealthChangeInfo RemoveShield() { return ModifyShield(-currentShield); }
    /// Not capped.
    void SetHealth(int setValue, bool triggerEvents);

private:
    HealthChangeInfo Change(int healthChange, int shieldChange) const {
        return {{currentHealth, healthChange}, {currentShield, shieldChange}};
    }
    HealthChangeInfo ApplyLoss(const HealthChangeInfo& loss);

    int maxHealth = 0;
    int currentHealth = 0;
    int currentShield = 0;
};

} // namespace Kestrun::Gameplay
