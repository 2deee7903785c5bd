#pragma once

#include "battle/BattleFwd.h"

namespace Kestrun::Gameplay {

enum class GameplayCommandState { Created, Start, Execution, Finish, Finished };

/// One deed of a combatant, in three steps. `GameplayCore` runs it once.
class GameplayCommand {
public:
    Event<> OnCommandFinished;

    virtual ~GameplayCommand() = default;

    GameplayCommandState CurrentState() const { return state; }
    bool HasStarted() const { return state != GameplayCommandState::Created; }
    bool IsExecuting() const { return state == GameplayCommandState::Execution; }
    bool HasFinished() const { return state == GameplayCommandState::Finished; }

    /// The routine keeps the command alive.
    static Routine Execute(std::shared_ptr<GameplayCommand> command);

protected:
    // Each of these waits one frame unless it is overridden.
    virtual Routine StartRoutine();
    virtual Routine ExecutionRoutine();
    virtual Routine FinishRoutine();

private:
    GameplayCommandState state = GameplayCommandState::Created;
};

} // namespace Kestrun::Gameplay
