/*
 * Lets an enemy's passive answer its death. Binding subscribes to the bearer's death only if it is
 * an enemy, and the subclass's OnDied then revives, poisons or spawns.
 */
#include "battle/effects/passives/DeathPassives.h"

#include "battle/dice/GameplayDie.h"
#include "battle/effects/debuffs/VenomEffect.h"
#include "battle/enemies/EnemyEntity.h"
#include "battle/enemies/GameplayEnemiesController.h"

namespace Kestrun::Gameplay {

void DeathPassive::OnBind() {
    if (Bearer()->IsEnemy())
        Listen(Bearer()->OnDied, [this] { OnDied(*Bearer()->AsEnemy()); });
}

void CursedEffect::OnDied(EnemyEntity& enemy) {
    enemy.InitReviving(spawnEnemyID);
}

void ToxicBlastEffect::OnDied(EnemyEntity& enemy) {
    // Overkill shows as negative health: with healthOverkill at 5, a final health of -4 does
    // nothing and -5 poisons.
    if (enemy.Health() > -healthOverkill)
        return;

    for (const auto& neighbour : GameplayEnemiesController::Instance()->GetEnemiesOnSides(enemy))
        neighbour->AddEffect(std::make_shared<VenomEffect>(Damage()));
}

void SpawnWeedEffect::OnDied(EnemyEntity& enemy) {
    GameplayEnemiesController& enemies = *GameplayEnemiesController::Instance();
    const int index = enemies.IndexOf(enemy);
    // The higher place is filled first, so index still holds for the second spawn.
    for (const int place : {index + 1, index}) {
        for (const auto& die : enemies.SpawnEnemy(spawnEnemyID, place).AssignedDice())
            die->AllowUse(false);
    }
}

} // namespace Kestrun::Gameplay
