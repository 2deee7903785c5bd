/*
 * Carries out the enemies' prepared commands, then has the enemies checked for deaths and starts
 * the next enemy dice roll.
 */
#include "battle/phases/EnemyActionsPhase.h"

#include "battle/GameplayCore.h"
#include "battle/enemies/GameplayEnemiesController.h"
#include "battle/hero/GameplayHeroController.h"
#include "battle/hero/HeroEntity.h"
#include "battle/phases/EnemyDiceRollPhase.h"

namespace Kestrun::Gameplay {
namespace {

constexpr float ClosingPause = 0.5f;

} // namespace

Routine EnemyActionsPhase::PhaseRoutine() {
    // Cleared before the commands run, so the hero's estimate falls back to its venom and stops
    // announcing attacks that are now being made.
    GameplayHeroController::Instance()->Hero()->ClearIncomingActions();
    OnPhaseStart.Raise();
    co_await GameplayEnemiesController::Instance()->ExecuteCommandsRoutine();
    co_await WaitForSeconds(ClosingPause);
}

void EnemyActionsPhase::EndPhase() {
    OnPhaseEnd.Raise();
    GameplayEnemiesController::Instance()->CheckAliveEnemies();
    GameplayCore::Instance()->StartPhase(std::make_shared<EnemyDiceRollPhase>());
}

} // namespace Kestrun::Gameplay
