#pragma once

#include "battle/BattleFwd.h"
#include "data/challenges/BattleStatistics.h"

namespace Kestrun::Gameplay {

/// Keeps a battle's statistics up to date by listening to its events.
class GameplayStatistics final : public BattleStatistics {
public:
    GameplayStatistics(HeroEntity& hero, GameplayEnemiesController& enemies);
    GameplayStatistics(const GameplayStatistics&) = delete;
    GameplayStatistics& operator=(const GameplayStatistics&) = delete;

    /// For this count a turn runs from one end of the enemies' actions to the next.
    int CurrentTurnEnemiesKilled() const { return currentTurnEnemiesKilled; }

private:
    void CountKill(const EnemyEntity& enemy);
    void CountStacks(const EnemyEntity& enemy);

    int currentTurnEnemiesKilled = 0;
    Subscriptions subscriptions;
};

} // namespace Kestrun::Gameplay
