#pragma once

#include "battle/dice/GameplayDiceController.h"
#include "content/ContentDice.h"

namespace Kestrun::Gameplay {

/// Keeps the dice of all enemies.
class EnemyDiceController final : public GameplayDiceController {
public:
    GameplayEntity::EntityType EntityType() const override { return GameplayEntity::EntityType::Enemy; }

    /// The index is a place in `DiceList`; a negative one is its end.
    GameplayDice CreateEnemyDice(EnemyEntity& enemy, int index);
    GameplayDie& CreateDie(EnemyEntity& enemy, const ContentDice::ParsedEnemyDie& content, int index);
};

} // namespace Kestrun::Gameplay
