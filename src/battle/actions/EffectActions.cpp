/*
 * Holds the makers whose effects take a second number, and the Execute methods that hand effects
 * out.
 */
#include "battle/actions/EffectActions.h"

#include "battle/dice/GameplayDie.h"
#include "battle/effects/debuffs/ShackleEffect.h"
#include "battle/entities/GameplayEntity.h"
#include "content/ContentConstants.h"

namespace Kestrun::Gameplay {

// The action's value sets how long the effect lasts; its strength is a content constant.
std::shared_ptr<EntityEffect> MakeSlow(int duration) {
    return std::make_shared<SlowEffect>(ContentConstants::Instance().slowValue, duration);
}

std::shared_ptr<EntityEffect> MakeDeepBreath(int duration) {
    return std::make_shared<DeepBreathEffect>(ContentConstants::Instance().deepBreathValue, duration);
}

std::shared_ptr<EntityEffect> MakeDazed(int duration) {
    constexpr int ChancePercent = 50;
    return std::make_shared<DazedEffect>(ChancePercent, duration);
}

// Here the value is the strength and the duration is fixed.
std::shared_ptr<EntityEffect> MakeCornered(int healthPerReroll) {
    return std::make_shared<CorneredEffect>(healthPerReroll, /*duration=*/1);
}

void ApplyEffectAction::Execute() {
    if (IsTargetAlive())
        TargetEntity()->AddEffect(CreateEffect(ActionValue()));
}

void AddEffectShackleAction::Execute() {
    // Goes by the target die alone; no target combatant has to be set.
    if (GameplayDie* die = TargetDie())
        die->DieOwner()->AddEffect(std::make_shared<ShackleEffect>(*die));
}

} // namespace Kestrun::Gameplay
