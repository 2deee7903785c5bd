/*
 * Runs the battle's phases one after another and, independently of them, one command at a time.
 * StartPhase makes a phase current at once when nothing is running, or else parks it in a routine
 * that waits for the running one. ForceStartPhase clears both places first and then takes the same
 * path. Every phase becomes current through MakeCurrent.
 */
#include "battle/GameplayCore.h"

#include "battle/commands/GameplayCommand.h"
#include "battle/phases/EnemyDiceRollPhase.h"
#include "battle/phases/FramingPhases.h"
#include "battle/phases/PlayerActionsPhase.h"

namespace Kestrun::Gameplay {

void GameplayCore::StartPhase(std::shared_ptr<GameplayPhase> phase) {
    // The handle doubles as the queue's single slot: while it is set, a further phase is logged
    // and dropped.
    if (startingPhaseRoutine) {
        Log("Another Phase is starting!");
        return;
    }
    if (currentPhase && currentPhase->IsRunning())
        startingPhaseRoutine = StartRoutine(StartingPhaseRoutine(std::move(phase)));
    else
        MakeCurrent(std::move(phase));
}

Routine GameplayCore::StartingPhaseRoutine(std::shared_ptr<GameplayPhase> phase) {
    co_await WaitWhile([this] { return currentPhase->IsRunning(); });
    // Cleared first, because the phase may end at once and queue its own successor.
    startingPhaseRoutine = {};
    MakeCurrent(std::move(phase));
}

void GameplayCore::MakeCurrent(std::shared_ptr<GameplayPhase> phase) {
    currentPhase = phase;
    // The routine runs up to its first wait inside this call, so the phase may already have
    // started another one. That is why currentPhase is set before and compared after.
    phase->SetRoutine(StartRoutine(GameplayPhase::RunPhase(phase)));
    if (currentPhase != phase)
        phase->Stop(); // It was replaced before its routine was known.
    OnPhaseStarted.Raise();
}

void GameplayCore::ForceStartPhase(std::shared_ptr<GameplayPhase> phase) {
    // The queued phase goes first, so that it can't step in when the current one stops. With both
    // fields empty, StartPhase makes the new phase current without waiting.
    std::exchange(startingPhaseRoutine, {}).Stop();
    if (const auto replaced = std::exchange(currentPhase, nullptr))
        replaced->Stop();
    StartPhase(std::move(phase));
}

void GameplayCore::StartGameplayPreparation() {
    StartPhase(std::make_shared<GameplayPreparationPhase>());
}

void GameplayCore::StartPlayerPhase() {
    StartPhase(std::make_shared<PlayerActionsPhase>(interceptor));
}

void GameplayCore::StartEncounterPreparation() {
    ForceStartPhase(std::make_shared<EncounterPreparationPhase>());
}

void GameplayCore::StartGameplaySummary() {
    ForceStartPhase(std::make_shared<GameplaySummaryPhase>());
}

void GameplayCore::ForceStartPlayerPhase() {
    ForceStartPhase(std::make_shared<PlayerActionsPhase>(interceptor));
}

void GameplayCore::FinishPlayerPhase() {
    if (PlayerActionsPhase* phase = CurrentPlayerPhase())
        phase->FinishPlayerPhase();
}

GameplayPhaseType GameplayCore::CurrentPhaseType() const {
    return currentPhase ? currentPhase->PhaseType() : GameplayPhaseType::None;
}

PlayerActionsPhase* GameplayCore::CurrentPlayerPhase() const {
    // The cast relies on the rule that only a PlayerActionsPhase reports the type PlayerActions.
    return IsPlayerPhase() ? static_cast<PlayerActionsPhase*>(currentPhase.get()) : nullptr;
}

bool GameplayCore::CanRollDice() const {
    // The phase test must stay on the left, because CurrentPlayerPhase returns null in any other
    // phase.
    return IsPlayerPhase() && CurrentPlayerPhase()->WaitForPlayerActions();
}

bool GameplayCore::ArePlayerDiceAutoRolling() const {
    return IsPlayerPhase() && CurrentPlayerPhase()->DiceAutoRolling();
}

bool GameplayCore::AreEnemyDiceRolling() const {
    // With no phase the type is None, so this test also guards the dereference below.
    return CurrentPhaseType() == GameplayPhaseType::EnemyDiceRoll &&
           static_cast<const EnemyDiceRollPhase&>(*currentPhase).RollingPart();
}

void GameplayCore::ExecuteCommand(std::shared_ptr<GameplayCommand> command) {
    if (!CanExecuteCommand()) {
        Log("Current command is not finished!");
        return;
    }
    currentCommand = std::move(command);
    StartRoutine(GameplayCommand::Execute(currentCommand));
}

bool GameplayCore::CanExecuteCommand() const {
    return !currentCommand || currentCommand->HasFinished();
}

bool GameplayCore::IsCommandExecuting() const {
    // Not the opposite of CanExecuteCommand: a command outside its execution step may still be
    // unfinished and block the next one.
    return currentCommand && currentCommand->IsExecuting();
}

Routine GameplayCore::WaitForCommandToFinish() const {
    if (!CanExecuteCommand())
        co_await WaitUntil([this] { return CanExecuteCommand(); });
}

} // namespace Kestrun::Gameplay
