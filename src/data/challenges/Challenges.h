#pragma once

#include "data/challenges/BattleStatistics.h"

namespace Kestrun {

/// A won battle, as a challenge judges it.
struct WonBattle {
    BattleStatistics statistics;
    /// From 0 to 100.
    float heroHealthPercent = 0.f;
};

/// A particular way of winning a level.
class Challenge {
public:
    virtual ~Challenge() = default;

    virtual bool ConditionsMet(const WonBattle& battle) const = 0;
};

/// Met by any win.
class VictoryChallenge final : public Challenge {
public:
    bool ConditionsMet(const WonBattle&) const override { return true; }
};

/// Win with at least this share of the hero's health left.
class HealthChallenge final : public Challenge {
public:
    explicit HealthChallenge(float minHealthPercent) : minHealthPercent(minHealthPercent) {}
    bool ConditionsMet(const WonBattle& battle) const override { return battle.heroHealthPercent >= minHealthPercent; }

private:
    float minHealthPercent;
};

/// Win within so many turns.
class MaxTurnsChallenge final : public Challenge {
public:
    explicit MaxTurnsChallenge(int maxTurns) : maxTurns(maxTurns) {}
    bool ConditionsMet(const WonBattle& battle) const override {
        return battle.statistics.battleTurnsCounter <= maxTurns;
    }

private:
    int maxTurns;
};

/// Win without the hero receiving a single buff.
class NoBuffsChallenge final : public Challenge {
public:
    bool ConditionsMet(const WonBattle& battle) const override { return battle.statistics.buffsReceived == 0; }
};

/// Bring one of the battle's counters to at least the level's number.
template <int BattleStatistics::* Counter>
class CountChallenge final : public Challenge {
public:
    explicit CountChallenge(int required) : required(required) {}
    bool ConditionsMet(const WonBattle& battle) const override { return battle.statistics.*Counter >= required; }

private:
    int required;
};

using HealthLostChallenge = CountChallenge<&BattleStatistics::heroTotalHealthLost>;
using KillWithPoisonChallenge = CountChallenge<&BattleStatistics::enemiesKilledWithPoison>;
using StackPoisonChallenge = CountChallenge<&BattleStatistics::highestEnemyPoisonStack>;
using KillEnemiesInOneTurnChallenge = CountChallenge<&BattleStatistics::maxEnemiesKilledInOneTurn>;
using StackStressChallenge = CountChallenge<&BattleStatistics::highestEnemyStressStack>;
using KillEnemiesWithTormentChallenge = CountChallenge<&BattleStatistics::enemiesKilledWithTorment>;

/// Bring off one feat, at least once.
template <bool BattleStatistics::* Feat>
class FeatChallenge final : public Challenge {
public:
    bool ConditionsMet(const WonBattle& battle) const override { return battle.statistics.*Feat; }
};

using KillShackledEnemyChallenge = FeatChallenge<&BattleStatistics::shackledEnemyKilled>;
using KillWithCounterChallenge = FeatChallenge<&BattleStatistics::enemyKilledWithCounter>;
using KillEnemyWithMarkChallenge = FeatChallenge<&BattleStatistics::killedEnemyHadMark>;
using KillWithUntappedDieChallenge = FeatChallenge<&BattleStatistics::killedEnemyWithUntappedDie>;

} // namespace Kestrun
