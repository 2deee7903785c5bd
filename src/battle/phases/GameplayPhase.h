#pragma once

#include "battle/BattleFwd.h"

namespace Kestrun::Gameplay {

enum class GameplayPhaseType {
    None,
    GameplayPreparation,
    EncounterPreparation,
    GameplaySummary,
    EnemyDiceRoll,
    PlayerActions,
    EnemyActions
};

enum class GameplayPhaseState { Created, Start, Phase, End, Finished };

/// One stretch of a battle. Each run of a phase is a new object, whose end queues the phase after it.
class GameplayPhase {
public:
    virtual ~GameplayPhase() = default;

    virtual GameplayPhaseType PhaseType() const = 0;
    GameplayPhaseState PhaseState() const { return state; }
    bool IsRunning() const { return state != GameplayPhaseState::Created && state != GameplayPhaseState::Finished; }

    /// The routine keeps the phase alive, also when the phase is replaced from within it.
    static Routine RunPhase(std::shared_ptr<GameplayPhase> phase);
    void SetRoutine(RoutineHandle handle) { routine = std::move(handle); }
    /// Leaves the state where it is.
    void Stop() const { routine.Stop(); }

protected:
    virtual void StartPhase() {}
    virtual void EndPhase() {}
    virtual Routine PhaseRoutine();

private:
    GameplayPhaseState state = GameplayPhaseState::Created;
    RoutineHandle routine;
};

} // namespace Kestrun::Gameplay
