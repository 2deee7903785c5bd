/*
 * Applies the hero spells directly to the target's entity and, for healing, shield and stamina,
 * builds the matching preview through ResultFor. Healing and shielding take their amount from the
 * same helper in both paths, so cast and preview start from one number. Nothing here checks the
 * target: IsTargetValid has to pass first, since Entity() is null for a die or an empty target.
 */
#include "battle/spells/HeroSpells.h"

#include "battle/GameplayCore.h"
#include "battle/entities/GameplayEntity.h"

namespace Kestrun::Gameplay {

int SpellHeal::HealAmount(const GameplayEntity& hero) const {
    // Rounds up, so a fraction of a point still heals: 25 percent of 30 is 7.5 and becomes 8.
    return CeilToInt(static_cast<float>(HealPercent()) / 100.f * static_cast<float>(hero.MaxHealth()));
}

void SpellHeal::UseOnTarget(const Target& target) const {
    target.Entity()->ApplyHeal(HealAmount(*target.Entity()));
}

ActionResult SpellHeal::GetUseResult(const Target& target) const {
    const GameplayEntity& hero = *target.Entity();
    // Meant: the preview takes Mold to halve, whatever its strength.
    return ResultFor(target, {.healthChange = HealAmount(hero) / (hero.HasEffect(EntityEffectType::Mold) ? 2 : 1)});
}

void SpellShield::UseOnTarget(const Target& target) const {
    target.Entity()->AddShield(ShieldAmount());
}

ActionResult SpellShield::GetUseResult(const Target& target) const {
    return ResultFor(target, target.Entity()->ExpectedShieldResult(ShieldAmount()));
}

void SpellRestoreStamina::UseOnTarget(const Target& target) const {
    target.Entity()->RestoreStamina();
}

ActionResult SpellRestoreStamina::GetUseResult(const Target& target) const {
    const GameplayEntity& hero = *target.Entity();
    return ResultFor(target, {.staminaChange = hero.ExpectedStaminaGainValue(hero.MaxStamina())});
}

void SpellClearDebuffs::UseOnTarget(const Target& target) const {
    target.Entity()->ClearDebuffs();
}

void SpellRestartTurn::UseOnTarget(const Target&) const {
    GameplayCore::Instance()->ForceStartPlayerPhase();
}

} // namespace Kestrun::Gameplay
