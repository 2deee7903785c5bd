#pragma once

#include "battle/BattleFwd.h"

#include <vector>

namespace Kestrun::Gameplay {

/// Decides what the enemies do with the dice that they rolled. One is made for each decision. It considers only those
/// that are alive and can act, also as the targets of heals and shields.
class EnemyAI {
public:
    EnemyAI();

    void PrepareActions();

    /// Both are null when no enemy can act.
    EnemyEntity* GetEnemyWithLowestHPPercent() const;
    EnemyEntity* GetEnemyWithLowestHPAndSP() const;

private:
    using Pass = void (EnemyAI::*)(EnemyEntity&, GameplayDie&) const;

    void RunPass(Pass pass) const;
    void PlanOffensive(EnemyEntity& enemy, GameplayDie& die) const;
    void PlanDefensive(EnemyEntity& enemy, GameplayDie& die) const;
    void PlanAtRandom(EnemyEntity& enemy, GameplayDie& die) const;

    std::vector<EnemyEntity*> enemies;
    HeroEntity& hero;
};

} // namespace Kestrun::Gameplay
