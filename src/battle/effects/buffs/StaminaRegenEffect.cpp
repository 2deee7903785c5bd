/*
 * Grants the current value as stamina before the duration drops, so each gain uses the strength
 * from before the weakening.
 */
#include "battle/effects/buffs/StaminaRegenEffect.h"

#include "battle/entities/GameplayEntity.h"
#include "content/ContentConstants.h"

namespace Kestrun::Gameplay {

int StaminaRegenEffect::Multi() {
    return ContentConstants::Instance().invigorateMulti;
}

void StaminaRegenEffect::TriggerEffect() {
    Bearer()->GainStamina(Value());
    DecrementDuration();
}

} // namespace Kestrun::Gameplay
