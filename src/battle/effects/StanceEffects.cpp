#include "battle/effects/StanceEffects.h"

#include "battle/GameplayController.h"
#include "battle/dice/HeroDiceController.h"
#include "battle/entities/GameplayEntity.h"

namespace Kestrun::Gameplay {

void YellowStanceEffect::OnBind() {
    // Meant: any loss of shield counts, also the one at the end of the enemies' turn.
    Listen(Bearer()->OnHealthChanged, [this](const EntityHealth::HealthChangeInfo& change) {
        if (change.TotalDamage() > 0)
            Bearer()->GainStamina(staminaRestoredOnDamage);
    });
}

void GreenStanceEffect::OnBind() {
    diceController = GameplayController::Instance()->heroDiceController;
    diceController->ChangeMaxRerolls(AdditionalRerolls());
}

void GreenStanceEffect::OnUnBind() {
    // When the battle is torn down, the dice may go before the hero.
    if (diceController)
        diceController->ChangeMaxRerolls(-AdditionalRerolls());
}

} // namespace Kestrun::Gameplay
