/*
 * Shows what a move would do before it is made, and marks the targets that a die can reach. The
 * enter handlers work out an ActionResult for the selected die and pass it to the view, while the
 * exit handlers hide it. Nothing here executes a command or changes health or stamina. Highlight
 * and ResetHighlights, which the drag code calls, work over the list from AllHighlightables.
 */
#include "battle/GameplayController.h"
#include "battle/commands/UseDieCommand.h"
#include "battle/dice/EnemyDiceController.h"
#include "battle/dice/GameplayDie.h"
#include "battle/dice/HeroDiceController.h"
#include "battle/enemies/EnemyEntity.h"
#include "battle/enemies/GameplayEnemiesController.h"
#include "battle/hero/HeroEntity.h"
#include "battle/presentation/BattlePresentation.h"
#include "battle/previews/DieUseResultCalculator.h"

namespace Kestrun::Gameplay {
namespace {

template <class T>
void Append(std::vector<Target>& targets, const std::vector<Ref<T>>& more) {
    for (const Ref<T>& each : more)
        targets.emplace_back(*each);
}

} // namespace

void GameplayController::ShowCommandResult(const UseDieCommand& command) {
    ShowActionResult(DieUseResultCalculator::CalculateCommandResult(command));
}

void GameplayController::ShowActionResult(const ActionResult& result) {
    BattlePresentation::View().ShowPreview(result);
}

void GameplayController::ShowTargetActionResult(const Target& target) {
    // The command is a temporary that serves only as input for the calculator. It never reaches
    // GameplayCore, so the die is not spent.
    if (selectedHeroDie && selectedHeroDie->IsTargetCorrect(target))
        ShowCommandResult(UseDieCommand(*selectedHeroDie, selectedHeroDie->GetTargets(target)));
}

void GameplayController::ShowDieUseResultOnHero() {
    ShowTargetActionResult(Hero());
}

void GameplayController::HideDieUseResult() {
    BattlePresentation::View().HidePreview();
}

void GameplayController::HeroDieEnter(GameplayDie& die) {
    // The selected die lies under the pointer while it is dragged, so it must not preview a use on
    // itself.
    if (selectedHeroDie != &die)
        ShowTargetActionResult(die);
}

void GameplayController::HeroDieExit(GameplayDie& die) {
    if (selectedHeroDie != &die)
        HideDieUseResult();
}

void GameplayController::RerollAreaEnter() {
    if (!selectedHeroDie)
        return;
    ActionResult result;
    // Uses the same two functions as the real payment, so both stay in step. They return positive
    // prices, hence the minus signs: a damage of 3 and a cost of 1 show as -3 health and -1
    // stamina.
    result.AddEntityChange(Hero(), {.healthChange = -RerollHealthDamage(), .staminaChange = -RerollStaminaCost()});
    ShowActionResult(result);
}

void GameplayController::SacrificeAreaEnter() {
    if (!selectedHeroDie)
        return;
    const auto sacrifice = GameplayDiceController::DieSacrificeResult(*selectedHeroDie);
    ActionResult result;
    // Health passes through the expected heal and the other resource through the expected stamina
    // gain, so the preview shows what the hero would receive instead of the raw restored value.
    if (sacrifice.restoredResource == GameplayDiceController::SacrificeResult::RestoredResourceType::Health)
        result.AddEntityChange(Hero(), Hero().ExpectedHealResult(sacrifice.restoredValue));
    else
        result.AddStaminaChange(Hero(), Hero().ExpectedStaminaGainValue(sacrifice.restoredValue));
    ShowActionResult(result);
}

std::vector<Target> GameplayController::AllHighlightables() const {
    std::vector<Target> targets;
    Append(targets, enemyController->EnemyList());
    Append(targets, enemyDiceController->DiceList());
    targets.emplace_back(Hero());
    Append(targets, Hero().AssignedDice());
    return targets;
}

std::vector<Target> GameplayController::GetAllTargets() const {
    std::vector<Target> targets{Hero()};
    Append(targets, Hero().AssignedDice());
    Append(targets, enemyController->EnemyList());
    Append(targets, enemyDiceController->DiceList());
    return targets;
}

void GameplayController::Highlight(const std::vector<Target>& targets) {
    // Everything is dimmed first and the targets are lit afterwards; the other way round they
    // would end up dimmed. An empty list leaves everything dimmed. Earlier highlights are not
    // removed here, that is left to ResetHighlights.
    for (Target& target : AllHighlightables())
        target.SetDimmed(true);
    for (Target target : targets) {
        target.SetHighlighted(true);
        target.SetDimmed(false);
    }
}

void GameplayController::ResetHighlights() {
    for (Target& target : AllHighlightables()) {
        target.SetHighlighted(false);
        target.SetDimmed(false);
    }
}

} // namespace Kestrun::Gameplay
