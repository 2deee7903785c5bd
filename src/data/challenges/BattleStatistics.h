#pragma once

namespace Kestrun {

/// What happened in one battle, as far as the challenges and the battle's result ask. The battle does the counting.
struct BattleStatistics {
    /// The first turn is 1, and the count runs on across encounters.
    int battleTurnsCounter = 0;
    int heroTotalHealthLost = 0;
    int encounterExpGained = 0;
    int buffsReceived = 0;
    int enemiesKilledWithPoison = 0;
    int highestEnemyPoisonStack = 0;
    int highestEnemyStressStack = 0;
    int maxEnemiesKilledInOneTurn = 0;
    bool shackledEnemyKilled = false;
    bool enemyKilledWithCounter = false;
    bool killedEnemyHadMark = false;
    bool killedEnemyWithUntappedDie = false;
    int enemiesKilledWithTorment = 0;
};

} // namespace Kestrun
