/*
 * Runs the opening of a battle as a chain of phases. The preparation phase readies the controller,
 * waits out the dialogue and uncovers the screen; its end starts the encounter's preparation,
 * whose end starts the enemies' roll. Each successor is a new object handed to `GameplayCore`.
 */
#include "battle/phases/FramingPhases.h"

#include "battle/GameplayController.h"
#include "battle/GameplayCore.h"
#include "battle/phases/EnemyDiceRollPhase.h"
#include "battle/presentation/BattlePresentation.h"

namespace Kestrun::Gameplay {

Routine GameplayPreparationPhase::PhaseRoutine() {
    auto& controller = *GameplayController::Instance();
    controller.PrepareGameplay();
    controller.PrepareHero();
    controller.PrepareStatistics();
    BattlePresentation::Host().GameplayReady();
    co_await BattlePresentation::Host().ShowDialogue(DialogueTrigger::battle_start);
    // The dialogue is awaited first, so the cover stays until it has ended.
    BattlePresentation::View().Reveal();
}

void GameplayPreparationPhase::EndPhase() {
    GameplayCore::Instance()->StartPhase(std::make_shared<EncounterPreparationPhase>());
}

Routine EncounterPreparationPhase::PhaseRoutine() {
    co_await NextFrame();
    auto& controller = *GameplayController::Instance();
    controller.PrepareEncounter();
    // A level with a single encounter shows no encounter banner.
    if (controller.EncountersCount() > 1)
        BattlePresentation::View().Banner(BannerKind::Encounter);
}

void EncounterPreparationPhase::EndPhase() {
    GameplayCore::Instance()->StartPhase(std::make_shared<EnemyDiceRollPhase>());
}

} // namespace Kestrun::Gameplay
