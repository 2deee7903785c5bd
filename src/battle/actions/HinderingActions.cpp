/*
 * Carries out the actions that drain, silence, or work on venom and stress already present.
 * Doubling shares one helper. Torment and Bully follow one pattern: find the stress, work out the
 * result, remove the stress, then apply the result.
 */
#include "battle/actions/HinderingActions.h"

#include "battle/effects/buffs/NextDieBuffs.h"
#include "battle/entities/GameplayEntity.h"
#include "battle/uniques/HeroUnique.h"

#include <vector>

namespace Kestrun::Gameplay {
namespace {

void DoubleEffect(GameplayEntity* entity, EntityEffectType type) {
    if (const auto effect = entity ? entity->GetEffect(type) : nullptr) {
        // Adds the effect's own value to it, so 3 becomes 6. A missing entity or effect changes
        // nothing and raises no event.
        effect->ModifyValue(effect->Value());
        entity->OnEffectsChanged.Raise();
    }
}

int StressOf(const GameplayEntity* entity) {
    return entity ? entity->EffectValue(EntityEffectType::Stressed) : 0;
}

} // namespace

void DamageStaminaAction::Execute() {
    if (IsTargetAlive())
        TargetEntity()->DrainStamina(ActionValue());
}

EntityChange DamageStaminaAction::ExpectedTargetChange() const {
    return HasTargetEntity() ? EntityChange{.staminaChange = TargetEntity()->ExpectedStaminaDrainValue(ActionValue())}
                             : EntityChange{};
}

void DoubleVenomAction::Execute() {
    DoubleEffect(TargetEntity(), EntityEffectType::Venom);
}

void SilenceAction::Execute() {
    if (!HasTargetEntity())
        return;

    // Loops over a copy, since removing an effect may change the list.
    for (const auto& effect : std::vector(TargetEntity()->EffectList())) {
        if (effect->EffectPurpose() == EntityEffectPurpose::Buff)
            effect->RemoveEffect();
    }
}

void DoubleStressAction::Execute() {
    DoubleEffect(TargetEntity(), EntityEffectType::Stressed);
}

int TormentAction::StressStacks() const {
    return StressOf(TargetEntity());
}

void TormentAction::Execute() {
    const auto stress = TargetEffect(EntityEffectType::Stressed);
    if (!stress)
        return;

    // Must be read before the removal, because StressStacks looks at the live effect and would
    // then find 0. With 4 stacks and a value of 2 the damage is 8.
    const int damage = Damage();
    stress->RemoveEffect();
    const auto loss = TargetEntity()->ApplyDamage(damage, DamageSource(shared_from_this(), {stress}));
    // The hero's ability hears of it only if damage was really dealt.
    if (HeroUnique* ability = HeroUnique::Of(*SourceEntity()); ability && loss.TotalDamage() > 0)
        ability->OnTormentDealt();
}

int BullyAction::StressStacks() const {
    return StressOf(TargetEntity());
}

void BullyAction::Execute() {
    const auto stress = TargetEffect(EntityEffectType::Stressed);
    if (!stress)
        return;

    const int blessing = BlessingStacks();
    stress->RemoveEffect();
    // The stress is used up even if there is no blessing to give.
    if (blessing > 0)
        SourceEntity()->AddEffect(std::make_shared<BlessedEffect>(blessing));
}

} // namespace Kestrun::Gameplay
