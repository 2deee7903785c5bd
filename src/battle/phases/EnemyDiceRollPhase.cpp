/*
 * Opens a turn with the enemies' dice: they are reset, rolled and selected, each step awaited
 * before the next. Only then do the enemies prepare their commands, and the end of the phase hands
 * over to the player.
 */
#include "battle/phases/EnemyDiceRollPhase.h"

#include "battle/GameplayController.h"
#include "battle/GameplayCore.h"
#include "battle/dice/EnemyDiceController.h"
#include "battle/enemies/GameplayEnemiesController.h"
#include "battle/presentation/BattlePresentation.h"
#include "core/audio/GameSoundsSO.h"
#include "engine/routines/WhileRunning.h"

namespace Kestrun::Gameplay {
namespace {

constexpr float PauseAroundPlanning = 0.1f;

} // namespace

void EnemyDiceRollPhase::StartPhase() {
    BattlePresentation::Host().PlaySound(&GameSoundsSO::turnStartDiceShake);
}

Routine EnemyDiceRollPhase::PhaseRoutine() {
    OnPhaseStart.Raise();
    // The first turn goes without the banner: a counter of 1 skips it, 2 shows it.
    if (GameplayController::Statistics().battleTurnsCounter > 1)
        BattlePresentation::View().Banner(BannerKind::EnemyTurn);

    const auto dice = GameplayController::Instance()->enemyDiceController;
    {
        // The phase outlives this routine, for `RunPhase` holds it.
        rollingPart = true;
        // The braces bound this guard, so that rollingPart covers the reset, roll and selection
        // but not the planning below.
        const WhileRunning rolling([this] { rollingPart = false; });
        co_await dice->ResetDice();
        co_await dice->RollDice(false);
        dice->SetDiceAsDefault();
        co_await dice->SelectDice();
    }

    co_await WaitForSeconds(PauseAroundPlanning);
    GameplayEnemiesController::Instance()->EnemyAI_PrepareCommands();
    co_await WaitForSeconds(PauseAroundPlanning);
}

void EnemyDiceRollPhase::EndPhase() {
    GameplayCore::Instance()->StartPlayerPhase();
}

} // namespace Kestrun::Gameplay
