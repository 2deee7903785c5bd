#pragma once

#include "battle/BattleFwd.h"
#include "battle/dice/DieSideActionState.h"
#include "battle/previews/EntityChange.h"
#include "content/enums/ActionEnums.h"
#include "content/enums/CharacterEnums.h"
#include "content/enums/EffectEnums.h"
#include "content/enums/TargetEnums.h"

#include <memory>
#include <string>

namespace Kestrun::Gameplay {

enum class DieActionPurpose { None, Offensive, Defensive };

/// One of the two actions of a die's rolled side, aimed at one combatant or one die. It reads its numbers from the
/// battle whenever it is asked, so it serves as a preview too. Without the target that it needs, it does nothing.
class DieAction : public std::enable_shared_from_this<DieAction> {
public:
    DieAction(GameplayDie& sourceDie, DieActionNumber actionNumber);
    virtual ~DieAction() = default;

    /// It has no target yet. A type that has no rule gives an action that does nothing.
    static std::shared_ptr<DieAction> CreateAction(GameplayDie& die, DieActionNumber actionNumber);
    /// The side's actions, without those that carry `Self`.
    static DieActionList CreateTargetActions(GameplayDie& die, GameplayEntity& target);
    /// All of the side's actions.
    static DieActionList CreateTargetActions(GameplayDie& die, GameplayDie& target);

    /// The status effect that such an action gives, or `None`.
    static EntityEffectType GetAssociatedEffectType(DieActionType type);
    /// Whether blessings add to its value.
    static bool CanBeBuffed(DieActionType type);
    /// Throws `std::out_of_range` for `None`.
    static DieActionType GetStanceActionType(VizagoStanceType stanceType);

    static std::string GetActionDescription(DieActionType type, int actionValue);
    /// Both are empty for a value that has no text.
    static std::string GetDieSideTargetTranslation(TargetType targetType);
    static std::string GetTargetEntityTranslation(TargetEntityType entityType);

    const Ref<GameplayDie>& SourceDie() const { return sourceDie; }
    const Ref<GameplayEntity>& SourceEntity() const { return sourceEntity; }
    const Ref<GameplayEntity>& TargetEntity() const { return targetEntity; }
    const Ref<GameplayDie>& TargetDie() const { return targetDie; }
    bool HasTargetEntity() const { return targetEntity.Get() != nullptr; }
    void SetTarget(GameplayEntity& target);
    void SetTarget(GameplayDie& target);

    /// These two, unlike the rest, may still be asked once the die is gone.
    virtual DieActionType Type() const = 0;
    virtual DieActionPurpose Purpose() const = 0;

    bool HasKeyword(DieActionKeyword keyword) const;
    /// The number on the die, with every bonus.
    int BaseActionValue() const;
    virtual int ActionValue() const { return BaseActionValue(); }

    virtual void Execute() = 0;

    // Predictions. They are asked before the die's stamina is paid.

    /// The health and shield that an attack would take.
    virtual int IncomingDamage() const { return 0; }
    virtual int IncomingTrueDamage() const { return 0; }
    virtual EntityChange ExpectedTargetChange() const { return {}; }
    virtual EntityChange ExpectedSourceChange() const { return {}; }

protected:
    bool IsTargetAlive() const;
    /// The target combatant's effect of this type. Null without either.
    std::shared_ptr<EntityEffect> TargetEffect(EntityEffectType type) const;
    EntityChange ExpectedDamageToTarget(int damage, bool trueDamage = false) const;
    /// What paying for the die takes from the target before the action runs. Only the die's user pays.
    int StaminaPaidByTarget() const;

private:
    Ref<GameplayDie> sourceDie;
    DieActionNumber actionNumber;
    Ref<GameplayEntity> sourceEntity;
    Ref<GameplayEntity> targetEntity;
    Ref<GameplayDie> targetDie;
};

/// The base of an action whose class settles its type and purpose.
template <DieActionType FixedType, DieActionPurpose FixedPurpose>
class TypedAction : public DieAction {
public:
    using DieAction::DieAction;

    DieActionType Type() const final { return FixedType; }
    DieActionPurpose Purpose() const final { return FixedPurpose; }
};

template <DieActionType Type>
using OffensiveAction = TypedAction<Type, DieActionPurpose::Offensive>;
template <DieActionType Type>
using DefensiveAction = TypedAction<Type, DieActionPurpose::Defensive>;

} // namespace Kestrun::Gameplay
