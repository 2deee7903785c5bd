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
    return SourceDie()->RolledSide().HasKeyword(DieActionKeyword::Adrenaline);
}

void RestoreStaminaAction::Execute() {
    if (IsTargetAlive())
        TargetEntity()->GainStamina(StaminaToRestore(), IgnoreStaminaLimit());
}

EntityChange RestoreStaminaAction::ExpectedTargetChange() const {
    if (!HasTargetEntity())
        return {};
    return {.staminaChange = TargetEntity()->ExpectedStaminaGainValue(StaminaToRestore(), IgnoreStaminaLimit())};
}

void RegenManaAction::Execute() {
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
    return HasTargetEntity() ? std::max(TargetEntity()->MaxStamina() - TargetEntity()->Stamina(), 0) : 0;
}

void TransfusionAction::Execute() {
    if (!HasTargetEntity())
        return;

    const int amount = MissingStamina();
    TargetEntity()->GainStamina(amount);
    TargetEntity()->ApplyDamage(amount, DamageSource(shared_from_this()), /*trueDamage=*/true);
}

EntityChange TransfusionAction::ExpectedTargetChange() const {
    if (!HasTargetEntity())
        return {};

    const int amount = MissingStamina() + SourceDie()->RolledSide().StaminaCost();
    return {.healthChange = -amount, .staminaChange = TargetEntity()->ExpectedStaminaGainValue(amount)};
}

void ExertAction::Execute() {
    if (!HasTargetEntity())
        return;

    const int amount = TargetEntity()->Stamina();
    TargetEntity()->DrainStamina(amount);
    TargetEntity()->ApplyHeal(amount);
}

EntityChange ExertAction::ExpectedTargetChange() const {
    if (!HasTargetEntity())
        return {};

    const int amount = TargetEntity()->Stamina() - SourceDie()->RolledSide().StaminaCost();
    return TargetEntity()->ExpectedHealResult(amount) + EntityChange{.staminaChange = -amount};
}

void ActivateStanceAction::Execute() {
    if (!HasTargetEntity())
        return;

    if (auto* stanceHero = dynamic_cast<HeroVizago*>(HeroUnique::Of(*TargetEntity())))
        stanceHero->ActivateStance(stanceType, /*executeActiveEffect=*/true);
}

} // namespace Kestrun::Gameplay
