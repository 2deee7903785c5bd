#pragma once

#include "battle/actions/DieAction.h"

namespace Kestrun::Gameplay {

/// An attack.
class DamageAction : public OffensiveAction<DieActionType::Damage> {
public:
    using TypedAction::TypedAction;

    virtual int BaseDamageValue() const { return BaseActionValue(); }
    /// After the user's Weak.
    int ActionValue() const override;
    /// Against its target, but before the target's own Mark, Heavy and Ossified. Never negative.
    int DamageValue() const;

    void Execute() override;
    int IncomingDamage() const override;
    EntityChange ExpectedTargetChange() const override;
    EntityChange ExpectedSourceChange() const override;

private:
    bool IsCriticalAgainst(const GameplayEntity& target) const;
};

/// An attack as strong as the user's shield, which wears that shield down. It reports the type `Damage`.
class ShieldDamageAction final : public DamageAction {
public:
    using DamageAction::DamageAction;

    int BaseDamageValue() const override;
    void Execute() override;
};

} // namespace Kestrun::Gameplay
