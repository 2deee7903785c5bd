/*
 * Lowers a counter at each end of the enemies' phase and reports when it reaches zero.
 */
#include "battle/enemies/EnemyReviveTimer.h"

#include "battle/enemies/EnemyEntity.h"
#include "battle/phases/EnemyActionsPhase.h"

namespace Kestrun::Gameplay {

EnemyReviveTimer& EnemyReviveTimer::AddReviveTimerComponent(EnemyEntity& enemy, int timerCounter) {
    auto& timer = enemy.GetNode().Add<EnemyReviveTimer>();
    timer.Init(timerCounter);
    return timer;
}

void EnemyReviveTimer::Init(int timerCounter) {
    counterTotal = counterLeft = timerCounter;
    lifetimeSubscriptions += EnemyActionsPhase::OnPhaseEnd.Subscribe([this] { TimerUpdate(); });
}

void EnemyReviveTimer::TimerUpdate() {
    OnUpdated.Raise(--counterLeft);
    if (counterLeft > 0)
        return;
    // The listener added by EnemyEntity destroys the node that holds this timer, so unsubscribing
    // comes first and nothing follows the raise.
    lifetimeSubscriptions.Clear();
    OnFinished.Raise();
}

} // namespace Kestrun::Gameplay
