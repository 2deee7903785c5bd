#include "battle/phases/PlayerActionsPhase.h"

#include "battle/GameplayController.h"
#include "battle/GameplayCore.h"
#include "battle/dice/HeroDiceController.h"
#include "battle/enemies/GameplayEnemiesController.h"
#include "battle/phases/EnemyActionsPhase.h"
#include "battle/presentation/BattlePresentation.h"
#include "core/audio/GameSoundsSO.h"
#include "engine/routines/WhileRunning.h"

namespace Kestrun::Gameplay {

void PlayerActionsPhase::StartPhase() {
    BattlePresentation::Host().PlaySound(&GameSoundsSO::turnStartDiceShake);
}

Routine PlayerActionsPhase::PhaseRoutine() {
    if (interceptor)
        co_await interceptor->InterceptStart();
    BattlePresentation::View().Banner(BannerKind::PlayerTurn);
    OnPhaseStart.Raise();

    const auto dice = GameplayController::Instance()->heroDiceController;
    {
        // The phase outlives this routine, for `RunPhase` holds it.
        diceAutoRolling = true;
        const WhileRunning autoRolling([this] { diceAutoRolling = false; });
        // A reroll outlives the turn in which it began, and must not share the table with this turn's throw.
        while (GameplayController::Instance()->ArePlayerDiceRerolling())
            co_await NextFrame();
        co_await dice->ResetDice();
        co_await dice->RollDice(false);
        dice->EnableDicesInteraction();
        while (dice->AreDiceRolling())
            co_await NextFrame();
        co_await dice->SelectDice();
        if (interceptor)
            co_await interceptor->InterceptActions();
    }

    while (waitForPlayerActions)
        co_await NextFrame();
    // A blow that is on its way lands before the enemies' shields fall and their own commands need the runner.
    co_await GameplayCore::Instance()->WaitForCommandToFinish();
}

void PlayerActionsPhase::EndPhase() {
    OnPhaseEnd.Raise();
    GameplayEnemiesController::Instance()->CheckAliveEnemies();
    GameplayCore::Instance()->StartPhase(std::make_shared<EnemyActionsPhase>());
}

} // namespace Kestrun::Gameplay
