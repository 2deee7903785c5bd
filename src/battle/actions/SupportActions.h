#pragma once

#include "battle/actions/DieAction.h"

namespace Kestrun::Gameplay {

/// Does nothing.
class NoneAction final : public TypedAction<DieActionType::None, DieActionPurpose::None> {
public:
    using TypedAction::TypedAction;

    void Execute() override {}
};

/// Gives shield.
class ShieldAction final : public DefensiveAction<DieActionType::Shield> {
public:
    using TypedAction::TypedAction;

    void Execute() override;
    EntityChange ExpectedTargetChange() const override;
};

/// Gives health.
class HealAction final : public DefensiveAction<DieActionType::Heal> {
public:
    using TypedAction::TypedAction;

    void Execute() override;
    EntityChange ExpectedTargetChange() const override;
};

/// Gives stamina; with Adrenaline anywhere on the side, also beyond the maximum.
class RestoreStaminaAction final : public DefensiveAction<DieActionType::RegenStamina> {
public:
    using TypedAction::TypedAction;

    int StaminaToRestore() const { return ActionValue(); }
    bool IgnoreStaminaLimit() const;

    void Execute() override;
    EntityChange ExpectedTargetChange() const override;
};

/// Gives the hero mana.
class RegenManaAction final : public DefensiveAction<DieActionType::RegenMana> {
public:
    using TypedAction::TypedAction;

    void Execute() override;
    EntityChange ExpectedTargetChange() const override { return {.manaChange = ActionValue()}; }
};

/// Removes the target's debuffs.
class ClearNegativeEffectsAction final : public DefensiveAction<DieActionType::Cleanse> {
public:
    using TypedAction::TypedAction;

    void Execute() override;
};

/// Makes a die usable again.
class UntapDieAction final : public DefensiveAction<DieActionType::UntapDice> {
public:
    using TypedAction::TypedAction;

    void Execute() override;
};

/// Refills stamina, for a point of health each.
class TransfusionAction final : public DefensiveAction<DieActionType::Transfusion> {
public:
    using TypedAction::TypedAction;

    int MissingStamina() const;

    void Execute() override;
    EntityChange ExpectedTargetChange() const override;
};

/// Spends all stamina, for a point of health each.
class ExertAction final : public DefensiveAction<DieActionType::Exert> {
public:
    using TypedAction::TypedAction;

    void Execute() override;
    EntityChange ExpectedTargetChange() const override;
};

/// Puts the stance hero in a stance. On anyone else it does nothing.
class ActivateStanceAction final : public DieAction {
public:
    ActivateStanceAction(GameplayDie& sourceDie, DieActionNumber actionNumber, VizagoStanceType stanceType)
        : DieAction(sourceDie, actionNumber), stanceType(stanceType) {}

    VizagoStanceType StanceType() const { return stanceType; }
    DieActionType Type() const override { return GetStanceActionType(stanceType); }
    DieActionPurpose Purpose() const override { return DieActionPurpose::Defensive; }

    void Execute() override;

private:
    VizagoStanceType stanceType;
};

} // namespace Kestrun::Gameplay
