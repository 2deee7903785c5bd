/*
 * Clears the bearer's shield whenever the effect's tick comes round.
 */
#include "battle/effects/RemoveShield.h"

#include "battle/entities/GameplayEntity.h"

namespace Kestrun::Gameplay {

void RemoveShield::TriggerEffect() {
    Bearer()->RemoveShield();
}

} // namespace Kestrun::Gameplay
