/*
 * Builds an enemy's dice from its content and enters them in the shared list in content order.
 */
#include "battle/dice/EnemyDiceController.h"

#include "battle/dice/GameplayDie.h"
#include "battle/enemies/EnemyEntity.h"

namespace Kestrun::Gameplay {

GameplayDice EnemyDiceController::CreateEnemyDice(EnemyEntity& enemy, int index) {
    GameplayDice created;
    // From index 2, three dice ask for places 2, 3 and 4; a negative index stays as it is, so each
    // is appended.
    for (const auto* content : enemy.EnemyContent().EnemyDice())
        created.emplace_back(CreateDie(enemy, *content, index < 0 ? index : index++));
    return created;
}

GameplayDie& EnemyDiceController::CreateDie(EnemyEntity& enemy, const ContentDice::ParsedEnemyDie& content, int index) {
    GameplayDie& die = AddDie(enemy, index);
    die.Init(DieType::Enemy, content);
    return die;
}

} // namespace Kestrun::Gameplay
