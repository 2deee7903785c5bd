/*
 * Gathers a battle's statistics entirely from events: the constructor subscribes, and the handlers
 * update counters, maxima and flags. A death goes to CountKill, and a change of an enemy's effects
 * goes to CountStacks. The kills of the current turn are set back to 0 when the enemies' actions
 * end, while the other values only grow or stay set.
 */
#include "battle/GameplayStatistics.h"

#include "battle/GameplayEvents.h"
#include "battle/actions/DieAction.h"
#include "battle/dice/GameplayDie.h"
#include "battle/effects/EntityEffect.h"
#include "battle/enemies/EnemyEntity.h"
#include "battle/enemies/GameplayEnemiesController.h"
#include "battle/hero/HeroEntity.h"
#include "battle/phases/EnemyActionsPhase.h"
#include "battle/phases/EnemyDiceRollPhase.h"
#include "content/ContentDice.h"

#include <algorithm>

namespace Kestrun::Gameplay {

// The handlers capture this, so the object must stay at its address while they are subscribed.
GameplayStatistics::GameplayStatistics(HeroEntity& hero, GameplayEnemiesController& enemies) {
    subscriptions += EnemyDiceRollPhase::OnPhaseStart.Subscribe([this] { ++battleTurnsCounter; });
    // This runs before any venom ticks, so a kill by venom counts for the turn after.
    subscriptions += EnemyActionsPhase::OnPhaseEnd.Subscribe([this] { currentTurnEnemiesKilled = 0; });
    subscriptions += hero.OnHealthChanged.Subscribe([this](const EntityHealth::HealthChangeInfo& change) {
        // Only losses are added: a change of 5 adds 5, and one of -4 adds 0.
        heroTotalHealthLost += std::max(0, change.HealthDamageTo0());
    });
    subscriptions += hero.OnEffectReceived.Subscribe([this](EntityEffectType type) {
        const auto* row = ContentDice::Instance().GetEntityEffect(type);
        // The lookup can give null, and such an effect is not counted.
        if (row && row->effectPurpose == EntityEffectPurpose::Buff)
            ++buffsReceived;
    });
    subscriptions += GameplayEvents::OnEnemyDied.Subscribe([this](EnemyEntity& enemy) { CountKill(enemy); });
    subscriptions += GameplayEvents::OnEnemyKilledWithDie.Subscribe(
        [this](GameplayDie& die) { killedEnemyWithUntappedDie |= die.Untapped(); });
    subscriptions += enemies.OnEnemyEffectsChanged.Subscribe([this](EnemyEntity& enemy) { CountStacks(enemy); });
}

void GameplayStatistics::CountKill(const EnemyEntity& enemy) {
    const DamageSource& cause = enemy.LastDamageSource();
    // The tests are independent, so one kill can count under several headings.
    if (cause.Involves(EntityEffectType::Venom))
        ++enemiesKilledWithPoison;
    if (cause.DieAction() && cause.DieAction()->Type() == DieActionType::Torment)
        ++enemiesKilledWithTorment;
    enemyKilledWithCounter |= cause.Involves(EntityEffectType::Counter);
    killedEnemyHadMark |= cause.Involves(EntityEffectType::Mark);
    shackledEnemyKilled |= enemy.HasEffect(EntityEffectType::Shackled);
    // The counter is raised before the comparison: on the second kill of a turn it goes from 1 to
    // 2, and a maximum of 1 becomes 2.
    maxEnemiesKilledInOneTurn = std::max(maxEnemiesKilledInOneTurn, ++currentTurnEnemiesKilled);
}

void GameplayStatistics::CountStacks(const EnemyEntity& enemy) {
    // A stack of poison is a turn that it has left, not a point of its damage.
    if (const auto venom = enemy.GetEffect(EntityEffectType::Venom))
        highestEnemyPoisonStack = std::max(highestEnemyPoisonStack, venom->Duration());
    highestEnemyStressStack = std::max(highestEnemyStressStack, enemy.EffectValue(EntityEffectType::Stressed));
}

} // namespace Kestrun::Gameplay
