/*
 * Defines the actions that give a status effect, mostly as aliases instead of written-out classes.
 * An alias joins an action type, a purpose and a maker function; AddEffectAction passes them to
 * ApplyEffectAction, which stores them and runs the same Execute for all. On execution the
 * action's value goes to the maker, and the new effect goes to the target. Shackling stands apart
 * because its effect needs a die.
 */
#pragma once

#include "battle/actions/DieAction.h"
#include "battle/effects/buffs/LastingBuffs.h"
#include "battle/effects/buffs/NextDieBuffs.h"
#include "battle/effects/buffs/StaminaRegenEffect.h"
#include "battle/effects/buffs/TimedBuffs.h"
#include "battle/effects/debuffs/StressedEffect.h"
#include "battle/effects/debuffs/TimedDebuffs.h"
#include "battle/effects/debuffs/VenomEffect.h"

#include <concepts>
#include <memory>

namespace Kestrun::Gameplay {

/// Makes an effect from an action's value.
using EffectMaker = std::shared_ptr<EntityEffect> (*)(int actionValue);

/// The maker of an effect whose one number is the action's value, or that has none.
template <class Effect>
std::shared_ptr<EntityEffect> MakeEffect([[maybe_unused]] int actionValue) {
    // The choice is made at compile time, so an effect without a constructor from int still
    // compiles if it can be made without arguments. Take care when giving an effect a default
    // constructor, or defaults for all its parameters: this branch then wins and the action's
    // value is silently dropped.
    if constexpr (std::default_initializable<Effect>)
        return std::make_shared<Effect>();
    else
        return std::make_shared<Effect>(actionValue);
}

// The makers of effects that have a second number.
std::shared_ptr<EntityEffect> MakeSlow(int duration);
std::shared_ptr<EntityEffect> MakeDeepBreath(int duration);
std::shared_ptr<EntityEffect> MakeDazed(int duration);
// Unlike the three makers above, this one does not take a duration.
std::shared_ptr<EntityEffect> MakeCornered(int healthPerReroll);

/// Gives its target a status effect.
class ApplyEffectAction : public DieAction {
public:
    // The maker is called without a check, so it must not be null.
    ApplyEffectAction(GameplayDie& sourceDie, DieActionNumber actionNumber, DieActionType type,
                      DieActionPurpose purpose, EffectMaker maker)
        : DieAction(sourceDie, actionNumber), type(type), purpose(purpose), maker(maker) {}

    DieActionType Type() const final { return type; }
    DieActionPurpose Purpose() const final { return purpose; }
    // Makes a new effect on every call and gives it to nobody; adding it to a target is left to
    // Execute.
    std::shared_ptr<EntityEffect> CreateEffect(int actionValue) const { return maker(actionValue); }

    void Execute() final;

private:
    // These are members, not template parameters as in TypedAction, so that Execute can be written
    // once in the source file. Type and Purpose read them without touching the die.
    DieActionType type;
    DieActionPurpose purpose;
    EffectMaker maker;
};

/// An `ApplyEffectAction` whose class settles what it gives.
template <DieActionType FixedType, DieActionPurpose FixedPurpose, EffectMaker Maker>
class AddEffectAction final : public ApplyEffectAction {
public:
    // Takes just the die and the action number, like the classes built on TypedAction, so both
    // kinds are constructed alike.
    AddEffectAction(GameplayDie& sourceDie, DieActionNumber actionNumber)
        : ApplyEffectAction(sourceDie, actionNumber, FixedType, FixedPurpose, Maker) {}
};

// The two aliases differ in purpose alone: a buff counts as defensive, a debuff as offensive.
template <DieActionType Type, EffectMaker Maker>
using BuffAction = AddEffectAction<Type, DieActionPurpose::Defensive, Maker>;
template <DieActionType Type, EffectMaker Maker>
using DebuffAction = AddEffectAction<Type, DieActionPurpose::Offensive, Maker>;

using AddEffectDodgeAction = BuffAction<DieActionType::BuffDodge, MakeEffect<DodgeEffect>>;
using AddEffectLifestealAction = BuffAction<DieActionType::BuffLeech, MakeEffect<LeechEffect>>;
using AddEffectCounterAction = BuffAction<DieActionType::BuffCounter, MakeEffect<CounterEffect>>;
using AddEffectStaminaRegenAction = BuffAction<DieActionType::BuffInvigorated, MakeEffect<StaminaRegenEffect>>;
using AddEffectModifyDieValueAction = BuffAction<DieActionType::BuffBlessed, MakeEffect<BlessedEffect>>;
using AddEffectCriticalAction = BuffAction<DieActionType::BuffCritical, MakeEffect<CriticalEffect>>;
using AddEffectMomentumAction = BuffAction<DieActionType::BuffMomentum, MakeEffect<MomentumEffect>>;
using AddEffectSecondWindAction = BuffAction<DieActionType::BuffSecondWind, MakeEffect<SecondWindEffect>>;

using AddEffectMarkAction = DebuffAction<DieActionType::DebuffMark, MakeEffect<MarkEffect>>;
using AddEffectWeakAction = DebuffAction<DieActionType::DebuffWeak, MakeEffect<WeakEffect>>;
using AddEffectVenomAction = DebuffAction<DieActionType::DebuffVenom, MakeEffect<VenomEffect>>;
using AddEffectMoldAction = DebuffAction<DieActionType::DebuffMold, MakeEffect<MoldEffect>>;
using AddEffectStunAction = DebuffAction<DieActionType::DebuffStun, MakeEffect<StunEffect>>;
using AddEffectCrippleAction = DebuffAction<DieActionType::DebuffCripple, MakeEffect<CrippledEffect>>;
using AddEffectSlowAction = DebuffAction<DieActionType::DebuffSlow, MakeSlow>;
using AddEffectExhaustAction = DebuffAction<DieActionType::DebuffExhaust, MakeEffect<ExhaustedEffect>>;
using StressAction = DebuffAction<DieActionType::Stress, MakeEffect<StressedEffect>>;

/// Shackles a die. The effect goes to that die's owner.
class AddEffectShackleAction final : public OffensiveAction<DieActionType::DebuffShackle> {
public:
    using TypedAction::TypedAction;

    // An EffectMaker receives nothing but an int, while this effect is built from the target die,
    // hence its own class.
    void Execute() override;
};

} // namespace Kestrun::Gameplay
