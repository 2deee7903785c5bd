/*
 * Takes a phase through its states in a fixed order.
 */
#include "battle/phases/GameplayPhase.h"

namespace Kestrun::Gameplay {

Routine GameplayPhase::RunPhase(std::shared_ptr<GameplayPhase> phase) {
    phase->state = GameplayPhaseState::Start;
    phase->StartPhase();
    phase->state = GameplayPhaseState::Phase;
    co_await phase->PhaseRoutine();
    phase->state = GameplayPhaseState::End;
    // The state is still `End` here, so `IsRunning` holds while the next phase is queued.
    phase->EndPhase();
    phase->state = GameplayPhaseState::Finished;
}

Routine GameplayPhase::PhaseRoutine() {
    co_await NextFrame();
}

} // namespace Kestrun::Gameplay
