/*
 * Brings a dying bearer back to a share of its maximum health, and trades gathered focus stacks
 * for a blessing.
 */
#include "battle/effects/buffs/LastingBuffs.h"

#include "battle/effects/buffs/NextDieBuffs.h"
#include "battle/entities/GameplayEntity.h"

namespace Kestrun::Gameplay {

void SecondWindEffect::Activate() {
    GameplayEntity& entity = *Bearer();
    // The heal has to start from zero, or negative health would swallow part of it. At 25 percent
    // of 50, the heal asked for is 12.
    entity.SetHealth(0, /*triggerEvents=*/false);
    entity.ApplyHeal(FloorToInt(static_cast<float>(Value()) / 100.f * static_cast<float>(entity.MaxHealth())));
}

void FocusedEffect::Stack(const EntityEffect& other) {
    EntityEffect::Stack(other);
    if (Value() < requiredFocusStacks)
        return;

    Bearer()->AddEffect(std::make_shared<BlessedEffect>(blessing));
    RemoveEffect();
}

} // namespace Kestrun::Gameplay
