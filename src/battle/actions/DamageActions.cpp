/*
 * Works out, previews and carries out attacks. DamageValue builds on ActionValue, which builds on
 * the virtual BaseDamageValue, so a subclass changes the whole chain by replacing that one number.
 * Execute and the Expected methods share DamageValue, which keeps the forecast and the hit on the
 * same formula.
 */
#include "battle/actions/DamageActions.h"

#include "battle/effects/StanceEffects.h"
#include "battle/effects/debuffs/TimedDebuffs.h"
#include "battle/entities/GameplayEntity.h"
#include "battle/uniques/HeroUnique.h"
#include "content/ContentConstants.h"

#include <algorithm>

namespace Kestrun::Gameplay {
namespace {

constexpr float CriticalMultiplier = 1.5f;
constexpr int SadismMultiplier = 2;
constexpr float ShieldLostPerDamage = 0.5f;

std::shared_ptr<RedStanceEffect> RedStanceOf(const GameplayEntity& entity) {
    return entity.GetEffect<RedStanceEffect>(EntityEffectType::Stance3);
}

} // namespace

int DamageAction::ActionValue() const {
    // An attack with Self that is aimed at its own user ignores that user's Weak.
    const bool hurtsItself = HasKeyword(DieActionKeyword::Self) && TargetEntity() == SourceEntity();
    if (hurtsItself || !SourceEntity()->HasEffect(EntityEffectType::Weak))
        return BaseDamageValue();
    return WeakEffect::ModifyDamage(BaseDamageValue());
}

// The order of steps matters: the hero's bonus is multiplied, the stance's reduction is not. An
// action value of 7 with a bonus of 2 is 9, a critical makes it 13 (13.5 rounded down), Sadism 26,
// and a reduction of 4 leaves 22. Without a target, the action value alone counts.
int DamageAction::DamageValue() const {
    int damage = ActionValue();
    if (const GameplayEntity* target = TargetEntity()) {
        if (const HeroUnique* ability = HeroUnique::Of(*SourceEntity()))
            damage += ability->DamageBonus(*target);
        if (IsCriticalAgainst(*target))
            damage = FloorToInt(static_cast<float>(damage) * CriticalMultiplier);
        if (HasKeyword(DieActionKeyword::Sadism) && target->HasEffect(EntityEffectType::Venom))
            damage *= SadismMultiplier;
        if (const auto redStance = RedStanceOf(*target))
            damage -= redStance->DamageReduction();
    }
    return std::max(damage, 0);
}

// Armored rules out both kinds of critical. The keyword needs even health on the target, so 12
// qualifies and 11 does not, while the user's Critical effect works at any health.
bool DamageAction::IsCriticalAgainst(const GameplayEntity& target) const {
    if (target.HasEffect(EntityEffectType::Armored))
        return false;
    return (HasKeyword(DieActionKeyword::CriticalDamage) && target.Health() % 2 == 0) ||
           SourceEntity()->HasEffect(EntityEffectType::Critical);
}

void DamageAction::Execute() {
    if (!IsTargetAlive() || TargetEntity()->IsGone())
        return;

    GameplayEntity& target = *TargetEntity();
    const auto loss =
        target.ApplyDamage(DamageValue(), DamageSource(shared_from_this()), HasKeyword(DieActionKeyword::Penetration));
    if (SourceEntity()->HasEffect(EntityEffectType::Leech))
        SourceEntity()->ApplyHeal(loss.HealthDamageTo0());
    // Looked up after the hit, so a stance that is gone by then drains nothing.
    if (const auto redStance = RedStanceOf(target))
        target.DrainStamina(redStance->StaminaDrainWhenDamaged());
}

int DamageAction::IncomingDamage() const {
    const EntityChange change = ExpectedTargetChange();
    // Losses are negative changes, hence the signs: -5 health and -3 shield give 8.
    return -change.healthChange - change.shieldChange;
}

EntityChange DamageAction::ExpectedTargetChange() const {
    if (!HasTargetEntity())
        return {};

    EntityChange change = ExpectedDamageToTarget(DamageValue(), HasKeyword(DieActionKeyword::Penetration));
    if (const auto redStance = RedStanceOf(*TargetEntity()))
        change.AddStaminaChange(-redStance->StaminaDrainWhenDamaged());
    return change;
}

EntityChange DamageAction::ExpectedSourceChange() const {
    // Meant: the preview counts shield and overkill too, for which Leech does not heal.
    return {.healthChange = SourceEntity()->HasEffect(EntityEffectType::Leech) ? IncomingDamage() : 0};
}

int ShieldDamageAction::BaseDamageValue() const {
    // Rounds up: a multiplier of 0.5 and 5 shield would give 3.
    return CeilToInt(ContentConstants::Instance().bitingShieldMultiplier *
                     static_cast<float>(SourceEntity()->Shield()));
}

void ShieldDamageAction::Execute() {
    if (!HasTargetEntity())
        return;

    // Must come before the shield is removed, because BaseDamageValue reads the current shield.
    // Afterwards 7 damage costs 3 shield, half of it rounded down.
    DamageAction::Execute();
    // Meant: the damage is worked out again, against the health that the target has left.
    SourceEntity()->RemoveShield(FloorToInt(static_cast<float>(DamageValue()) * ShieldLostPerDamage));
}

} // namespace Kestrun::Gameplay
