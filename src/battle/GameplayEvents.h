#pragma once

#include "battle/BattleFwd.h"

namespace Kestrun::Gameplay {

/// The news of a battle. Every list is emptied when a battle is created and when it is destroyed.
struct GameplayEvents {
    /// The die has been spent and paid for; its actions are still to come.
    static inline AppEvent<GameplayDie&> OnDieUseStart;
    static inline AppEvent<GameplayDie&> OnDieUsed;
    /// Before the reroll's costs are paid.
    static inline AppEvent<GameplayDie&> OnRerollStarted;
    static inline AppEvent<GameplayDie&> OnRerollEnded;
    static inline AppEvent<> OnEntityDied_; // NOLINT(readability-identifier-naming)
    static inline AppEvent<GameplayEntity&> OnEntityDied;
    static inline AppEvent<HeroEntity&> OnHeroDied;
    static inline AppEvent<EnemyEntity&> OnEnemyDied;
    /// Carries the die whose command was executing when an enemy died, whatever killed it.
    static inline AppEvent<GameplayDie&> OnEnemyKilledWithDie;
    static inline AppEvent<> OnEnemyEffectsChanged;
    static inline AppEvent<> OnSpellUsed;
    static inline AppEvent<> OnNotEnoughMana;

    static void ClearEvents();
    /// The one way to announce a death: the hero's or the enemy's event first, then the two general ones.
    static void Call_EntityDied(GameplayEntity& entity); // NOLINT(readability-identifier-naming)
};

} // namespace Kestrun::Gameplay
