/*
 * Turns the action types printed on a die into action objects. CreateAction picks the class for
 * one place on the die, and the two CreateTargetActions overloads call it for each place that has
 * an action and set the target on the result. The lists follow the order of DieActionNumbers. The
 * die is passed on by reference to every action built here.
 */
#include "battle/actions/DamageActions.h"
#include "battle/actions/EffectActions.h"
#include "battle/actions/HinderingActions.h"
#include "battle/actions/SupportActions.h"
#include "battle/dice/GameplayDie.h"

namespace Kestrun::Gameplay {
namespace {

/// Builds actions for one place on one die.
struct ActionBuilder {
    // Held by reference, so a builder is meant for use on the spot, as in CreateAction, and not
    // for keeping.
    GameplayDie& die;
    DieActionNumber number;

    template <class Action, class... Args>
    std::shared_ptr<DieAction> Make(Args... args) const {
        // Every action class built here must take the die and the number first. Extra arguments,
        // such as a stance, follow them.
        return std::make_shared<Action>(die, number, args...);
    }

    // One class serves many effects here, so the action type, the purpose and the maker of the
    // effect are passed in instead of being fixed by a class of their own.
    std::shared_ptr<DieAction> Apply(DieActionPurpose purpose, EffectMaker maker) const {
        return Make<ApplyEffectAction>(die.GetActionType(number), purpose, maker);
    }
};

} // namespace

// Never returns null: a type without an action of its own gives a NoneAction, so callers can set a
// target on the result without a test.
std::shared_ptr<DieAction> DieAction::CreateAction(GameplayDie& die, DieActionNumber actionNumber) {
    const ActionBuilder build{die, actionNumber};

    using enum DieActionType;
    // There is no default label, so a compiler that warns about unhandled enumerators can point to
    // a type that was added without a case.
    switch (die.GetActionType(actionNumber)) {
    case Damage: return build.Make<DamageAction>();
    case ShieldDamage: return build.Make<ShieldDamageAction>();
    case DrainStamina: return build.Make<DamageStaminaAction>();
    case DoubleVenom: return build.Make<DoubleVenomAction>();
    case Silence: return build.Make<SilenceAction>();
    case Stress: return build.Make<StressAction>();
    case DoubleStress: return build.Make<DoubleStressAction>();
    case Torment: return build.Make<TormentAction>();
    case Bully: return build.Make<BullyAction>();

    case Shield: return build.Make<ShieldAction>();
    case Heal: return build.Make<HealAction>();
    case RegenStamina: return build.Make<RestoreStaminaAction>();
    case RegenMana: return build.Make<RegenManaAction>();
    case Cleanse: return build.Make<ClearNegativeEffectsAction>();
    case UntapDice: return build.Make<UntapDieAction>();
    case Transfusion: return build.Make<TransfusionAction>();
    case Exert: return build.Make<ExertAction>();
    // The four stances share one class and differ only in the argument.
    case Stance1: return build.Make<ActivateStanceAction>(VizagoStanceType::Stance1);
    case Stance2: return build.Make<ActivateStanceAction>(VizagoStanceType::Stance2);
    case Stance3: return build.Make<ActivateStanceAction>(VizagoStanceType::Stance3);
    case Stance4: return build.Make<ActivateStanceAction>(VizagoStanceType::Stance4);

    case BuffDodge: return build.Make<AddEffectDodgeAction>();
    case BuffLeech: return build.Make<AddEffectLifestealAction>();
    case BuffCounter: return build.Make<AddEffectCounterAction>();
    case BuffInvigorated: return build.Make<AddEffectStaminaRegenAction>();
    case BuffBlessed: return build.Make<AddEffectModifyDieValueAction>();
    case BuffCritical: return build.Make<AddEffectCriticalAction>();
    case BuffMomentum: return build.Make<AddEffectMomentumAction>();
    case BuffSecondWind: return build.Make<AddEffectSecondWindAction>();
    // The purpose is stated by hand for the types built through Apply: Defensive for the buffs and
    // Offensive for the debuffs. A new entry has to choose it as well.
    case BuffProtection: return build.Apply(DieActionPurpose::Defensive, MakeEffect<ProtectionEffect>);
    case BuffDeepBreath: return build.Apply(DieActionPurpose::Defensive, MakeDeepBreath);

    case DebuffMark: return build.Make<AddEffectMarkAction>();
    case DebuffWeak: return build.Make<AddEffectWeakAction>();
    case DebuffVenom: return build.Make<AddEffectVenomAction>();
    case DebuffMold: return build.Make<AddEffectMoldAction>();
    case DebuffStun: return build.Make<AddEffectStunAction>();
    case DebuffShackle: return build.Make<AddEffectShackleAction>();
    case DebuffCripple: return build.Make<AddEffectCrippleAction>();
    case DebuffSlow: return build.Make<AddEffectSlowAction>();
    case DebuffExhaust: return build.Make<AddEffectExhaustAction>();
    case DebuffDazed: return build.Apply(DieActionPurpose::Offensive, MakeDazed);
    case DebuffCornered: return build.Apply(DieActionPurpose::Offensive, MakeCornered);
    case DebuffSticky: return build.Apply(DieActionPurpose::Offensive, MakeEffect<StickyEffect>);
    case DebuffShortBreath: return build.Apply(DieActionPurpose::Offensive, MakeEffect<ShortBreathEffect>);

    // Both leave the switch and reach the NoneAction below, as would a value that matches no
    // enumerator.
    case None:
    case empty_enum_1: break;
    }
    return build.Make<NoneAction>();
}

// Actions with the Self keyword are left out, because they are not meant for the chosen entity. A
// die with a plain Damage and a Shield marked Self gives a list of one, and a die with nothing but
// Self actions gives an empty list.
DieActionList DieAction::CreateTargetActions(GameplayDie& die, GameplayEntity& target) {
    DieActionList actions;
    for (const DieActionNumber number : DieActionNumbers) {
        // The keyword is looked up per place, so the same die can have one action kept and another
        // skipped.
        if (die.HasAction(number) && !die.HasKeyword(number, DieActionKeyword::Self))
            actions.emplace_back(CreateAction(die, number))->SetTarget(target);
    }
    return actions;
}

// Unlike the overload for entities, this one does not filter by Self: every action on the die is
// aimed at the target die. With the same Damage and Self Shield the list has two entries.
DieActionList DieAction::CreateTargetActions(GameplayDie& die, GameplayDie& target) {
    DieActionList actions;
    for (const DieActionNumber number : DieActionNumbers) {
        if (die.HasAction(number))
            actions.emplace_back(CreateAction(die, number))->SetTarget(target);
    }
    return actions;
}

} // namespace Kestrun::Gameplay
