#include "battle/commands/GameplayCommand.h"

#include "engine/routines/WhileRunning.h"

namespace Kestrun::Gameplay {

Routine GameplayCommand::Execute(std::shared_ptr<GameplayCommand> command) {
    // One that fails or is stopped half-way must not hold up the runner, and every command after it, for good.
    const WhileRunning running([command] { command->state = GameplayCommandState::Finished; });
    command->state = GameplayCommandState::Start;
    co_await command->StartRoutine();
    command->state = GameplayCommandState::Execution;
    co_await command->ExecutionRoutine();
    command->state = GameplayCommandState::Finish;
    co_await command->FinishRoutine();
    command->state = GameplayCommandState::Finished;
    command->OnCommandFinished.Raise();
}

Routine GameplayCommand::StartRoutine() {
    co_await NextFrame();
}

Routine GameplayCommand::ExecutionRoutine() {
    co_await NextFrame();
}

Routine GameplayCommand::FinishRoutine() {
    co_await NextFrame();
}

} // namespace Kestrun::Gameplay
