/*
 * Deals the venom's value as true damage, then shortens the effect if the bearer is still alive.
 */
#include "battle/effects/debuffs/VenomEffect.h"

#include "battle/entities/GameplayEntity.h"
#include "content/ContentConstants.h"

namespace Kestrun::Gameplay {

int VenomEffect::Multi() {
    return ContentConstants::Instance().venomMulti;
}

void VenomEffect::TriggerEffect() {
    Bearer()->ApplyDamage(Value(), DamageSource(nullptr, {shared_from_this()}), /*trueDamage=*/true);
    // The damage may have killed the bearer or detached this effect, so both are checked afresh.
    if (Bearer() && Bearer()->IsAlive())
        DecrementDuration();
}

void VenomEffect::ModifyValue(int change) {
    SetStrength(Value() + change);
    NotifyChanged();
}

} // namespace Kestrun::Gameplay
