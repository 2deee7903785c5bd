#pragma once

#include "battle/BattleFwd.h"
#include "content/ContentEnemies.h"
#include "content/ContentWorld.h"
#include "core/Controller.h"

#include <functional>
#include <string_view>
#include <vector>

namespace Kestrun::Gameplay {

/// The enemies' side of a battle: their row, their coming and going, their plans and their turn.
class GameplayEnemiesController final : public Core::Controller<GameplayEnemiesController> {
public:
    Ref<EnemyDiceController> diceController;

    /// Relayed from every enemy.
    Event<EnemyEntity&> OnEnemyEffectsChanged;
    Event<EnemyEntity&> OnMouseEnterEvent;
    Event<EnemyEntity&> OnMouseExitEvent;

    /// From left to right, reviving ones included. Walk a copy when harming them: a hit may change the row.
    const std::vector<Ref<EnemyEntity>>& EnemyList() const { return enemyList; }
    /// -1 for one that has left the row.
    int IndexOf(const GameplayEntity& enemy) const;
    bool IsAnyEnemyAlive() const { return AliveEnemyCount() > 0; }
    int AliveEnemyCount() const;

    /// Null when the one right beside it is not alive: the search does not skip over it.
    EnemyEntity* GetEnemyOnLeftSide(const EnemyEntity& enemy) const { return GetNeighbour(enemy, -1); }
    EnemyEntity* GetEnemyOnRightSide(const EnemyEntity& enemy) const { return GetNeighbour(enemy, 1); }
    /// The left one first.
    std::vector<Ref<EnemyEntity>> GetEnemiesOnSides(const EnemyEntity& enemy) const;

    /// Replaces the row.
    void SpawnEncouterEnemies(const ContentWorld::ParsedEncounter& encounter);
    /// A negative index, or one beyond the end, puts it last.
    EnemyEntity& SpawnEnemy(const ContentEnemies::ParsedEnemy& content, int index = -1);
    EnemyEntity& SpawnEnemy(std::string_view enemyID, int index = -1);
    /// The action takes the place of telling the view that the enemy was plainly removed.
    void DespawnEnemy(EnemyEntity& enemy, const std::function<void()>& destroyEnemyViewAction = {});
    void DespawnEnemyWithKillAnimation(EnemyEntity& enemy);
    /// Lets those without health die and removes them. A coward that is left alone flees.
    void CheckAliveEnemies();

    /// Plans anew for every enemy that can act.
    void EnemyAI_PrepareCommands(); // NOLINT(readability-identifier-naming)
    Routine ExecuteCommandsRoutine();

    void ResetHighlights();

private:
    void OnStart() override;

    EnemyEntity* GetNeighbour(const EnemyEntity& enemy, int offset) const;
    void LetLoneCowardFlee();
    static Routine EnemyTurnRoutine(Ref<EnemyEntity> enemy);

    std::vector<Ref<EnemyEntity>> enemyList;
};

} // namespace Kestrun::Gameplay
