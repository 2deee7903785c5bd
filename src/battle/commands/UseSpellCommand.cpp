/*
 * Casts one spell: the action and the spell's data are looked up by ID, and the target may be set
 * later. Running it drains the mana, uses the action on the target and finally raises
 * `OnSpellUsed`.
 */
#include "battle/commands/UseSpellCommand.h"

#include "battle/GameplayEvents.h"
#include "battle/enemies/GameplayEnemiesController.h"
#include "battle/hero/GameplayHeroController.h"
#include "battle/hero/HeroEntity.h"
#include "battle/presentation/BattlePresentation.h"
#include "battle/spells/SpellAction.h"
#include "core/audio/GameSoundsSO.h"
#include "data/spells/SpellManager.h"

namespace Kestrun::Gameplay {

UseSpellCommand::UseSpellCommand(SpellID spellID, Target target)
    : spellAction(Gameplay::SpellAction::CreateSpellAction(spellID)),
      spell(SpellManager::Instance()->GetSpell(spellID)),
      target(std::move(target)) {}

// An empty target is refused before the action is asked.
bool UseSpellCommand::IsTargetValid(const Target& candidate) const {
    return candidate && spellAction->IsTargetValid(candidate);
}

bool UseSpellCommand::CanBeExecuted() const {
    return spellAction->CanBeUsed() && IsTargetValid();
}

int UseSpellCommand::ManaCost() const {
    return spell ? spell->ManaCost() : 0;
}

ActionResult UseSpellCommand::GetCommandResult() const {
    // Without a valid target the preview still shows the cost: a spell for 3 gives just -3 mana.
    ActionResult result = IsTargetValid() ? spellAction->GetUseResult(target) : ActionResult();
    result.AddManaChange(*GameplayHeroController::Instance()->Hero(), -ManaCost());
    return result;
}

Routine UseSpellCommand::ExecutionRoutine() {
    // Paid before the target is tested, so a cast without one costs mana too.
    GameplayHeroController::Instance()->Hero()->DrainMana(ManaCost());
    BattlePresentation::Host().PlaySound(&GameSoundsSO::spell);
    co_await NextFrame();
    if (target)
        spellAction->UseOnTarget(target);
    co_await NextFrame();
    GameplayEnemiesController::Instance()->CheckAliveEnemies();
}

Routine UseSpellCommand::FinishRoutine() {
    co_await NextFrame();
    // Listeners still see the command in its `Finish` state.
    GameplayEvents::OnSpellUsed.Raise();
}

} // namespace Kestrun::Gameplay
