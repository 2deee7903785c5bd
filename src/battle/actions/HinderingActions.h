#pragma once

#include "battle/actions/DieAction.h"

namespace Kestrun::Gameplay {

/// Drains stamina.
class DamageStaminaAction final : public OffensiveAction<DieActionType::DrainStamina> {
public:
    using TypedAction::TypedAction;

    void Execute() override;
    /// No more than the target has.
    EntityChange ExpectedTargetChange() const override;
};

/// Doubles the target's venom.
class DoubleVenomAction final : public OffensiveAction<DieActionType::DoubleVenom> {
public:
    using TypedAction::TypedAction;

    void Execute() override;
};

/// Removes the target's buffs.
class SilenceAction final : public OffensiveAction<DieActionType::Silence> {
public:
    using TypedAction::TypedAction;

    void Execute() override;
};

/// Doubles the target's stress.
class DoubleStressAction final : public OffensiveAction<DieActionType::DoubleStress> {
public:
    using TypedAction::TypedAction;

    void Execute() override;
};

/// Turns the target's stress into damage. It is no attack: nothing that changes or answers attacks applies.
class TormentAction final : public OffensiveAction<DieActionType::Torment> {
public:
    using TypedAction::TypedAction;

    int StressStacks() const;
    int Damage() const { return StressStacks() * ActionValue(); }

    void Execute() override;
    EntityChange ExpectedTargetChange() const override { return ExpectedDamageToTarget(Damage()); }
};

/// Turns the target's stress into a blessing for the user.
class BullyAction final : public OffensiveAction<DieActionType::Bully> {
public:
    using TypedAction::TypedAction;

    int StressStacks() const;
    int BlessingStacks() const { return StressStacks() * ActionValue(); }

    void Execute() override;
};

} // namespace Kestrun::Gameplay
