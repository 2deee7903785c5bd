/*
 * Watches the bearer's health and swaps a living enemy for a new one at half. The swap waits for a
 * die that is being used. The successor is spawned first, then given the effects and health, and
 * the old enemy goes last.
 */
#include "battle/effects/passives/WeedEffect.h"

#include "battle/GameplayCore.h"
#include "battle/commands/UseDieCommand.h"
#include "battle/dice/GameplayDie.h"
#include "battle/enemies/EnemyEntity.h"
#include "battle/enemies/GameplayEnemiesController.h"
#include "battle/presentation/BattlePresentation.h"

#include <vector>

namespace Kestrun::Gameplay {

int WeedEffect::Threshold() const {
    // Rounds down: of 25 the half is 12, so at 13 health nothing happens yet.
    return Bearer() ? Bearer()->MaxHealth() / 2 : 0;
}

void WeedEffect::OnHealthChanged() {
    if (!Bearer()->IsEnemy() || !Bearer()->IsAlive() || Bearer()->Health() > Threshold())
        return;

    StopListening();
    // A die finishes against the row that it started with. Meant: other damage transforms at once, even if it is
    // lethal.
    const GameplayCore& core = *GameplayCore::Instance();
    auto* const dieUse = dynamic_cast<UseDieCommand*>(core.CurrentCommand());
    if (dieUse && dieUse->IsExecuting())
        Listen(dieUse->OnCommandFinished, [this] { TransformIntoNewEnemy(); });
    else
        TransformIntoNewEnemy();
}

void WeedEffect::TransformIntoNewEnemy() {
    if (!Bearer() || !Bearer()->IsAlive())
        return;

    GameplayEnemiesController& enemies = *GameplayEnemiesController::Instance();
    EnemyEntity& old = *Bearer()->AsEnemy();
    // The old enemy still holds its place, so A, old, C becomes A, successor, old, C until the
    // despawn closes the gap.
    EnemyEntity& successor = enemies.SpawnEnemy(spawnEnemyID, enemies.IndexOf(old));

    for (const auto& effect : std::vector(old.EffectList()))
        effect->MoveTo(successor);
    // This effect moved along with the rest and would transform the successor as well. Nothing
    // below reads its members.
    successor.RemoveEffect(EntityEffectType::Weed);
    successor.SetHealth(old.Health(), /*triggerEvents=*/false);
    for (const auto& die : successor.AssignedDice())
        die->AllowUse(false);

    // Capturing by reference holds, because DespawnEnemy calls this before it destroys the old
    // enemy.
    enemies.DespawnEnemy(old, [&] { BattlePresentation::View().EnemyTransformed(old, successor); });
}

} // namespace Kestrun::Gameplay
