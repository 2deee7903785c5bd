/*
 * Holds what die actions share: the link to the die and its owner, the targets, and lookups that
 * subclasses build on. An action is created first and aimed later through SetTarget, so the target
 * helpers accept a missing target and answer with false, null, zero or an empty change. The static
 * functions at the end are plain mappings between enums and use no action object.
 */
#include "battle/actions/DieAction.h"

#include "battle/dice/GameplayDie.h"
#include "battle/entities/GameplayEntity.h"

#include <stdexcept>

namespace Kestrun::Gameplay {

// The user is taken from the die once, here; later calls do not ask the die for its owner again.
DieAction::DieAction(GameplayDie& sourceDie, DieActionNumber actionNumber)
    : sourceDie(sourceDie), actionNumber(actionNumber), sourceEntity(sourceDie.DieOwner()) {}

void DieAction::SetTarget(GameplayEntity& target) {
    targetEntity = target;
}

// The combatant and the die are separate targets: setting one neither clears nor fills the other.
void DieAction::SetTarget(GameplayDie& target) {
    targetDie = target;
}

// Asks about this action's own number, not the whole side. Like BaseActionValue, it uses the die
// without a check, so the die must still exist.
bool DieAction::HasKeyword(DieActionKeyword keyword) const {
    return sourceDie->HasKeyword(actionNumber, keyword);
}

int DieAction::BaseActionValue() const {
    return sourceDie->GetActionValue(actionNumber);
}

bool DieAction::IsTargetAlive() const {
    return targetEntity && targetEntity->IsAlive();
}

std::shared_ptr<EntityEffect> DieAction::TargetEffect(EntityEffectType type) const {
    return targetEntity ? targetEntity->GetEffect(type) : nullptr;
}

EntityChange DieAction::ExpectedDamageToTarget(int damage, bool trueDamage) const {
    if (!targetEntity)
        return {};

    return targetEntity->ExpectedDamageChange(damage, trueDamage);
}

// The expected drain is a negative change, so the sign is turned: a change of -3 is returned as 3.
// The result is zero if the target is not the user or the die is gone.
int DieAction::StaminaPaidByTarget() const {
    if (!targetEntity || targetEntity != sourceEntity || !sourceDie)
        return 0;
    return -targetEntity->ExpectedStaminaDrainValue(sourceDie->RolledSide().StaminaCost());
}

EntityEffectType DieAction::GetAssociatedEffectType(DieActionType type) {
    using enum DieActionType;
    using Effect = EntityEffectType;
    switch (type) {
    case BuffDodge: return Effect::Dodge;
    case BuffLeech: return Effect::Leech;
    case BuffCounter: return Effect::Counter;
    case BuffInvigorated: return Effect::Invigorated;
    case BuffBlessed: return Effect::Blessed;
    case BuffCritical: return Effect::Critical;
    case BuffMomentum: return Effect::Momentum;
    case BuffSecondWind: return Effect::SecondWind;
    case BuffProtection: return Effect::Protection;
    case BuffDeepBreath: return Effect::DeepBreath;
    case DebuffMark: return Effect::Mark;
    case DebuffWeak: return Effect::Weak;
    case DebuffVenom: return Effect::Venom;
    case DebuffMold: return Effect::Mold;
    case DebuffStun: return Effect::Stun;
    case DebuffShackle: return Effect::Shackled;
    case DebuffCripple: return Effect::Crippled;
    case DebuffSlow: return Effect::Slow;
    case DebuffExhaust: return Effect::Exhausted;
    case DebuffDazed: return Effect::Dazed;
    case DebuffCornered: return Effect::Cornered;
    case DebuffSticky: return Effect::Sticky;
    case DebuffShortBreath: return Effect::ShortBreath;
    case Stress: return Effect::Stressed;
    case Stance1: return Effect::Stance1;
    case Stance2: return Effect::Stance2;
    case Stance3: return Effect::Stance3;
    case Stance4: return Effect::Stance4;
    // Types that work on an effect already present, such as DoubleVenom or Torment, end here too.
    default: return Effect::None;
    }
}

// Torment and Bully, whose values are multipliers, count as false, as does a type that is not
// listed.
bool DieAction::CanBeBuffed(DieActionType type) {
    using enum DieActionType;
    switch (type) {
    case Damage:
    case DrainStamina:
    case Shield:
    case Heal:
    case RegenStamina:
    case Stress:
    // Meant: a stance's strength ignores blessings, yet its side uses one up.
    case Stance1:
    case Stance2:
    case Stance3:
    case Stance4: return true;
    default: return false;
    }
}

DieActionType DieAction::GetStanceActionType(VizagoStanceType stanceType) {
    switch (stanceType) {
    case VizagoStanceType::Stance1: return DieActionType::Stance1;
    case VizagoStanceType::Stance2: return DieActionType::Stance2;
    case VizagoStanceType::Stance3: return DieActionType::Stance3;
    case VizagoStanceType::Stance4: return DieActionType::Stance4;
    // There is no neutral stance action to fall back on, so a new stance must be added above or it
    // throws here.
    default: throw std::out_of_range("stanceType");
    }
}

} // namespace Kestrun::Gameplay
