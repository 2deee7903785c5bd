#include "battle/spells/SpellApplyEffect.h"

#include "battle/effects/buffs/LastingBuffs.h"
#include "battle/effects/buffs/StaminaRegenEffect.h"
#include "battle/effects/debuffs/StressedEffect.h"
#include "battle/effects/debuffs/TimedDebuffs.h"
#include "battle/enemies/EnemyEntity.h"
#include "battle/enemies/GameplayEnemiesController.h"

namespace Kestrun::Gameplay {

std::string SpellApplyEffect::Description() const {
    const auto& row = SpellContent();
    return GetDescription({row.value >= 0 ? row.value : row.duration});
}

void SpellApplyEffect::UseOnTarget(const Target& target) const {
    if (targetType != TargetType::All) {
        GiveEffect(*target.Entity());
        return;
    }
    // Meant: a magic barrier only keeps the spell from being dropped on its bearer.
    for (const auto& enemy : GameplayEnemiesController::Instance()->EnemyList())
        GiveEffect(*enemy);
}

void SpellApplyEffect::GiveEffect(GameplayEntity& receiver) const {
    const auto& row = SpellContent();

    using enum EntityEffectType;
    switch (effectType) {
    case Mark: receiver.AddEffect(std::make_shared<MarkEffect>(row.duration)); break;
    case Weak: receiver.AddEffect(std::make_shared<WeakEffect>(row.duration)); break;
    case Stressed: receiver.AddEffect(std::make_shared<StressedEffect>(row.value)); break;
    case SecondWind: receiver.AddEffect(std::make_shared<SecondWindEffect>(row.value)); break;
    // Meant: the row's duration is the effect's strength, from which its own duration follows.
    case Invigorated: receiver.AddEffect(std::make_shared<StaminaRegenEffect>(row.duration)); break;
    default: break;
    }
}

} // namespace Kestrun::Gameplay
