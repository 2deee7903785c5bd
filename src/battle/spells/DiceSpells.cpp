/*
 * Carries out the spells that work on dice. Rerolls and Momentum ignore the target and go through
 * the hero's dice controller, while the blessing is an effect on the targeted entity. The other
 * two take a single die from the target.
 */
#include "battle/spells/DiceSpells.h"

#include "battle/GameplayController.h"
#include "battle/GameplayCore.h"
#include "battle/dice/GameplayDie.h"
#include "battle/dice/HeroDiceController.h"
#include "battle/effects/buffs/TimedBuffs.h"
#include "battle/effects/debuffs/ShackleEffect.h"
#include "battle/entities/GameplayEntity.h"

namespace Kestrun::Gameplay {

bool SpellReroll::CanBeUsed() const {
    return GameplayCore::Instance()->CanRollDice();
}

void SpellReroll::UseOnTarget(const Target&) const {
    GameplayController::Instance()->heroDiceController->AddRolls(Rerolls());
}

void SpellUpgradeDice::UseOnTarget(const Target& target) const {
    target.Entity()->AddEffect(std::make_shared<BlessAllEffect>(SpellContent().value));
}

void SpellMomentum::UseOnTarget(const Target&) const {
    for (const auto& die : GameplayController::Instance()->heroDiceController->DiceList())
        die->AddTemporaryKeyword(DieActionKeyword::Momentum);
}

bool SpellUseDieAgain::IsTargetValid(const Target& target) const {
    // A die that can still be used is refused, so the spell is not spent on it for nothing.
    return SpellAction::IsTargetValid(target) && !target.Die()->CanBeUsed();
}

void SpellUseDieAgain::UseOnTarget(const Target& target) const {
    target.Die()->Untap();
}

void SpellShackle::UseOnTarget(const Target& target) const {
    GameplayDie& die = *target.Die();
    // The effect is added to the die's owner, and is told which die it concerns.
    die.DieOwner()->AddEffect(std::make_shared<ShackleEffect>(die));
}

} // namespace Kestrun::Gameplay
