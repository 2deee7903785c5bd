/*
 * Carries out the spells aimed at enemies, and predicts the outcome of some. Each `GetUseResult`
 * only fills an `ActionResult` from expected values, while `UseOnTarget` makes the change. The two
 * must be kept in step, or the preview will promise something else than the spell does. Spells on
 * all enemies ignore the target and walk the enemies controller's list.
 */
#include "battle/spells/EnemySpells.h"

#include "battle/GameplayController.h"
#include "battle/effects/debuffs/VenomEffect.h"
#include "battle/enemies/EnemyEntity.h"
#include "battle/enemies/GameplayEnemiesController.h"
#include "battle/hero/HeroEntity.h"

#include <algorithm>
#include <vector>

namespace Kestrun::Gameplay {
namespace {

const std::vector<Ref<EnemyEntity>>& Enemies() {
    return GameplayEnemiesController::Instance()->EnemyList();
}

} // namespace

void SpellPainTransfer::UseOnTarget(const Target& target) const {
    // Loops over a copy, since moving an effect away may change the hero's list during the loop.
    for (const auto& effect : std::vector(GameplayController::Instance()->Hero().EffectList())) {
        if (effect->EffectPurpose() == EntityEffectPurpose::Debuff)
            effect->MoveTo(*target.Entity());
    }
}

bool SpellShatter::IsTargetValid(const Target& target) const {
    // The base check comes first, so the shield is read only from a target that has passed it.
    return SpellAction::IsTargetValid(target) && target.Entity()->Shield() > 0;
}

void SpellShatter::UseOnTarget(const Target& target) const {
    target.Entity()->RemoveShield();
}

ActionResult SpellShatter::GetUseResult(const Target& target) const {
    // A shield of 7 shows as -7, for losses are negative.
    return ResultFor(target, {.shieldChange = -target.Entity()->Shield()});
}

void SpellDoublePoison::UseOnTarget(const Target& target) const {
    // An enemy with venom of 4 is given another effect of 4. Without venom nothing happens.
    if (const auto venom = target.Entity()->GetEffect(EntityEffectType::Venom))
        target.Entity()->AddEffect(std::make_shared<VenomEffect>(venom->Value()));
}

void SpellGlobalDamage::UseOnTarget(const Target&) const {
    // A copy again, in case the damage changes the list of enemies.
    for (const auto& enemy : std::vector(Enemies())) {
        if (IsOpenToSpells(*enemy))
            enemy->ApplyDamage(Damage(), {});
    }
}

ActionResult SpellGlobalDamage::GetUseResult(const Target&) const {
    ActionResult result;
    for (const auto& enemy : Enemies()) {
        // The same test as in `UseOnTarget`, so an enemy that the spell passes over gets no entry.
        if (!IsOpenToSpells(*enemy))
            continue;
        const auto loss = enemy->ExpectedDamageResult(Damage());
        result.AddEntityChange(*enemy,
                               {.healthChange = loss.health.valueChange, .shieldChange = loss.shield.valueChange});
    }
    return result;
}

bool SpellHeadwind::CanBeUsed() const {
    // One enemy with stamina left is enough: with 0, 0 and 2 this part of the check passes.
    return SpellAction::CanBeUsed() &&
           std::ranges::any_of(Enemies(), [](const auto& enemy) { return enemy->Stamina() > 0; });
}

void SpellHeadwind::UseOnTarget(const Target&) const {
    for (const auto& enemy : Enemies())
        enemy->DrainStamina(StaminaDrain());
}

ActionResult SpellHeadwind::GetUseResult(const Target&) const {
    ActionResult result;
    for (const auto& enemy : Enemies()) {
        if (enemy->IsAlive())
            result.AddStaminaChange(*enemy, enemy->ExpectedStaminaDrainValue(StaminaDrain()));
    }
    return result;
}

} // namespace Kestrun::Gameplay
