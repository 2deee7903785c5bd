#pragma once

#include "battle/BattleFwd.h"
#include "battle/phases/GameplayPhase.h"
#include "battle/phases/IActionsPhaseInterceptor.h"
#include "core/Controller.h"

#include <memory>

namespace Kestrun::Gameplay {

class PlayerActionsPhase;

/// The battle's phase machine and command runner: one phase is current at a time, and beside it runs one command.
class GameplayCore final : public Core::Controller<GameplayCore> {
public:
    /// A phase has become current, and has run up to its first wait.
    Event<> OnPhaseStarted;

    /// Queues the phase behind the current one. It is dropped when another is queued already.
    void StartPhase(std::shared_ptr<GameplayPhase> phase);
    /// Replaces the current and the queued phase at once. The replaced phase raises no end.
    void ForceStartPhase(std::shared_ptr<GameplayPhase> phase);

    void StartGameplayPreparation();
    void StartPlayerPhase();
    // These three are forced.
    void StartEncounterPreparation();
    void StartGameplaySummary();
    void ForceStartPlayerPhase();

    /// The player's move that ends the turn. It does nothing in another phase.
    void FinishPlayerPhase();

    GameplayPhaseType CurrentPhaseType() const;
    bool IsPlayerPhase() const { return CurrentPhaseType() == GameplayPhaseType::PlayerActions; }
    /// True for the whole of the player's phase, until the player ends it.
    bool CanRollDice() const;
    bool ArePlayerDiceAutoRolling() const;
    bool AreEnemyDiceRolling() const;

    /// A player phase keeps the one that was set when it was made.
    const std::shared_ptr<Tutorial::IActionsPhaseInterceptor>& ActionsPhaseInterceptor() const { return interceptor; }
    void SetActionsPhaseInterceptor(std::shared_ptr<Tutorial::IActionsPhaseInterceptor> value) {
        interceptor = std::move(value);
    }

    /// Drops the command when the one before is unfinished. No change of phase stops a command.
    void ExecuteCommand(std::shared_ptr<GameplayCommand> command);
    /// The last one started, also after it has finished.
    GameplayCommand* CurrentCommand() const { return currentCommand.get(); }
    bool CanExecuteCommand() const;
    /// Whether a command is in its execution step.
    bool IsCommandExecuting() const;
    /// Ends at once when none is running.
    Routine WaitForCommandToFinish() const;

private:
    Routine StartingPhaseRoutine(std::shared_ptr<GameplayPhase> phase);
    void MakeCurrent(std::shared_ptr<GameplayPhase> phase);
    PlayerActionsPhase* CurrentPlayerPhase() const;

    std::shared_ptr<GameplayPhase> currentPhase;
    RoutineHandle startingPhaseRoutine;
    std::shared_ptr<Tutorial::IActionsPhaseInterceptor> interceptor;
    std::shared_ptr<GameplayCommand> currentCommand;
};

} // namespace Kestrun::Gameplay
