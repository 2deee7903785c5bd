/*
 * Empties the battle's static event lists and announces deaths on them.
 */
#include "battle/GameplayEvents.h"

#include "battle/entities/GameplayEntity.h"

namespace Kestrun::Gameplay {

// The lists are static and outlive a battle, so a subscriber left in one would be called in the
// next. An event added to the struct needs its line here too.
void GameplayEvents::ClearEvents() {
    OnDieUseStart.Clear();
    OnDieUsed.Clear();
    OnRerollStarted.Clear();
    OnRerollEnded.Clear();
    OnEntityDied_.Clear();
    OnEntityDied.Clear();
    OnHeroDied.Clear();
    OnEnemyDied.Clear();
    OnEnemyKilledWithDie.Clear();
    OnEnemyEffectsChanged.Clear();
    OnSpellUsed.Clear();
    OnNotEnoughMana.Clear();
}

void GameplayEvents::Call_EntityDied(GameplayEntity& entity) {
    if (HeroEntity* hero = entity.AsHero())
        OnHeroDied.Raise(*hero);
    if (EnemyEntity* enemy = entity.AsEnemy())
        OnEnemyDied.Raise(*enemy);
    OnEntityDied_.Raise();
    OnEntityDied.Raise(entity);
}

} // namespace Kestrun::Gameplay
