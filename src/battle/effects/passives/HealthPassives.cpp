/*
 * Reacts to changes in the bearer's health with blessings, ossification or heals. HealthPassive
 * subscribes on binding and passes each change to the subclass's OnHealthChanged, which reads the
 * current health from the bearer.
 */
#include "battle/effects/passives/HealthPassives.h"

#include "battle/effects/buffs/NextDieBuffs.h"
#include "battle/effects/buffs/TimedBuffs.h"
#include "battle/enemies/EnemyEntity.h"
#include "battle/enemies/GameplayEnemiesController.h"

namespace Kestrun::Gameplay {

void HealthPassive::OnBind() {
    Listen(Bearer()->OnHealthValueChanged, [this](int) { OnHealthChanged(); });
}

bool HealthPassive::IsWoundedTo(int threshold) const {
    return Bearer()->Health() <= threshold && Bearer()->Health() > 0;
}

void DrunkEffect::OnHealthChanged() {
    // Removing comes first for odd and even alike, so moving from one even value to another gives
    // a fresh blessing.
    Bearer()->RemoveEffect(EntityEffectType::Blessed);
    if (Bearer()->Health() % 2 == 0)
        Bearer()->AddEffect(std::make_shared<BlessedEffect>(Value()));
}

void RabidEffect::OnBind() {
    HealthPassive::OnBind();
    // This brings the blessing back when a die has used it up or it has been silenced.
    Listen(Bearer()->OnEffectsChanged, [this] { ForceBlessing(); });
}

void RabidEffect::ForceBlessing() {
    GameplayEntity& entity = *Bearer();
    // Swapping the blessing changes the bearer's effects, which leads back here through
    // OnEffectsChanged. The flag cuts that recursion short.
    if (forcingBlessing || !entity.IsAlive())
        return;

    const int missingHealth = entity.MaxHealth() - entity.Health();
    // The division drops the remainder: with a value of 10, a bonus of 2 and 25 health missing,
    // the blessing is 4. A value of 0 gives none.
    const int blessing = Value() != 0 ? bonus * (missingHealth / Value()) : 0;
    forcingBlessing = true;
    entity.RemoveEffect(EntityEffectType::Blessed);
    if (blessing > 0)
        entity.AddEffect(std::make_shared<BlessedEffect>(blessing));
    forcingBlessing = false;
}

void HybridEffect::OnHealthChanged() {
    if (!IsWoundedTo(CurrentThreshold()))
        return;

    Bearer()->AddEffect(std::make_shared<OssifiedEffect>(Duration()));
    if (++currentThresholdIndex == healthThresholds.size()) {
        RemoveEffect();
        return;
    }
    // The value holds the threshold that is now awaited, so it moves along with the index.
    // CurrentThreshold and the description both read it.
    SetValue(healthThresholds[currentThresholdIndex]);
    NotifyChanged();
}

void BloomingEffect::OnHealthChanged() {
    if (!IsWoundedTo(Value()))
        return;

    // Listening ends before the heals, so a health change during the loop cannot start a second
    // round.
    StopListening();
    // The loop runs over a copy, so it stays valid if the list changes meanwhile.
    for (const auto& enemy : std::vector(GameplayEnemiesController::Instance()->EnemyList())) {
        if (enemy.Get() != Bearer().Get())
            enemy->ApplyHeal(healValue);
    }
    RemoveEffect();
}

} // namespace Kestrun::Gameplay
