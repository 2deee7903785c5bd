#pragma once

#include "battle/BattleFwd.h"

namespace Kestrun::Gameplay {

/// Counts enemy phases down to a cursed enemy's return.
class EnemyReviveTimer final : public Component {
public:
    /// Carries the count that is left.
    Event<int> OnUpdated;
    Event<> OnFinished;

    static EnemyReviveTimer& AddReviveTimerComponent(EnemyEntity& enemy, int timerCounter);

    void Init(int timerCounter);
    void TimerUpdate();

    int CounterTotal() const { return counterTotal; }
    int CounterLeft() const { return counterLeft; }

private:
    int counterTotal = 0;
    int counterLeft = 0;
};

} // namespace Kestrun::Gameplay
