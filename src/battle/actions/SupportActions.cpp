/*
 * Carries out and previews actions that restore or convert a combatant's resources, ready a die or
 * start a stance. Simple ones pass ActionValue to the target, and their previews ask it for the
 * matching forecast. Transfusion and Exert take their amount from the target's stamina instead, so
 * their previews must allow for the die's cost, which is already paid when Execute runs.
 */
#include "battle/actions/SupportActions.h"

#include "battle/dice/GameplayDie.h"
#include "battle/hero/HeroEntity.h"
#include "battle/uniques/HeroVizago.h"

#include <algorithm>

namespace Kestrun::Gameplay {

void ShieldAction::Execute() {
    if (IsTargetAlive())
        TargetEntity()->AddShield(ActionValue());
}

EntityChange ShieldAction::ExpectedTargetChange() const {
    return HasTargetEntity() ? TargetEntity()->ExpectedShieldResult(ActionValue()) : EntityChange{};
}

void HealAction::Execute() {
    if (IsTargetAlive())
        TargetEntity()->ApplyHeal(ActionValue());
}

EntityChange HealAction::ExpectedTargetChange() const {
    return HasTargetEntity() ? TargetEntity()->ExpectedHealResult(ActionValue()) : EntityChange{};
}

bool RestoreStaminaAction::IgnoreStaminaLimit() const {
    // Asks the whole rolled side, so the keyword counts even if it belongs to the side's other
    // action.
    return SourceDie()->RolledSide().HasKeyword(DieActionKeyword::Adrenaline);
}

void RestoreStaminaAction::Execute() {
    if (IsTargetAlive())
        TargetEntity()->GainStamina(StaminaToRestore(), IgnoreStaminaLimit());
}

EntityChange RestoreStaminaAction::ExpectedTargetChange() const {
    if (!HasTargetEntity())
        return {};
    return {.staminaChange = TargetEntity()->ExpectedStaminaGainValue(StaminaToRestore(), IgnoreStaminaLimit(),
                                                                      StaminaPaidByTarget())};
}

void RegenManaAction::Execute() {
    // The hero check must come first, as the result of AsHero is used at once.
    if (IsTargetAlive() && TargetEntity()->IsHero())
        TargetEntity()->AsHero()->RestoreMana(ActionValue());
}

void ClearNegativeEffectsAction::Execute() {
    if (HasTargetEntity())
        TargetEntity()->ClearDebuffs();
}

void UntapDieAction::Execute() {
    if (TargetDie())
        TargetDie()->Untap();
}

int TransfusionAction::MissingStamina() const {
    // Stamina can stand above its maximum, as RestoreStaminaAction may ignore the limit: 12 of 10
    // counts as 0 missing, not -2.
    return HasTargetEntity() ? std::max(TargetEntity()->MaxStamina() - TargetEntity()->Stamina(), 0) : 0;
}

void TransfusionAction::Execute() {
    if (!HasTargetEntity())
        return;

    // Fixed before the refill, after which nothing would be missing. At 6 of 10, the target gains
    // 4 stamina and takes 4 damage.
    const int amount = MissingStamina();
    TargetEntity()->GainStamina(amount);
    TargetEntity()->ApplyDamage(amount, DamageSource(shared_from_this()), /*trueDamage=*/true);
}

EntityChange TransfusionAction::ExpectedTargetChange() const {
    if (!HasTargetEntity())
        return {};

    // Paying for the die leaves that much more stamina missing. The stamina is full again before the blood is taken,
    // so the yellow stance has nothing to give back.
    const int paid = StaminaPaidByTarget();
    // With 8 of 10 stamina and a die that costs its user 3, 2 + 3 = 5 will be missing when the
    // action runs.
    const int amount = MissingStamina() + paid;
    return {.healthChange = TargetEntity()->ExpectedDamageResult(amount, /*trueDamage=*/true).health.valueChange,
            .staminaChange = TargetEntity()->ExpectedStaminaGainValue(amount, false, paid)};
}

void ExertAction::Execute() {
    if (!HasTargetEntity())
        return;

    // Kept before the drain, or the heal would be 0.
    const int amount = TargetEntity()->Stamina();
    TargetEntity()->DrainStamina(amount);
    TargetEntity()->ApplyHeal(amount);
}

EntityChange ExertAction::ExpectedTargetChange() const {
    if (!HasTargetEntity())
        return {};

    // With 7 stamina and 3 to pay, 4 are left to turn into health. The stamina change is then -4
    // and leaves out the payment.
    const int amount = TargetEntity()->Stamina() - StaminaPaidByTarget();
    return TargetEntity()->ExpectedHealResult(amount) + EntityChange{.staminaChange = -amount};
}

void ActivateStanceAction::Execute() {
    if (!HasTargetEntity())
        return;

    // The cast gives null both for a target without an ability and for one with another ability,
    // so nothing happens then.
    if (auto* stanceHero = dynamic_cast<HeroVizago*>(HeroUnique::Of(*TargetEntity())))
        stanceHero->ActivateStance(stanceType, /*executeActiveEffect=*/true);
}

} // namespace Kestrun::Gameplay
