#pragma once

#include "battle/BattleFwd.h"
#include "core/Controller.h"

#include <vector>

namespace Kestrun::Gameplay {

class EnemyDieSlotView;
class GameplayEnemyView;

/// The enemies' row: a card for each, and under it a holder with a slot for each of its dice. A holder goes with its
/// enemy's dice, and the dice of the others then move to their slots' new places.
class GameplayEnemiesUI final : public Core::Controller<GameplayEnemiesUI> {
public:
    Ref<Node> enemyViewsContainer;
    Ref<Node> dieSlotViewsContainer;
    Template<GameplayEnemyView> enemyViewPrefab;
    Template<GameplayEnemyView> enemyBossViewPrefab;
    Template<Node> enemyDiceSlotsHolderPrefab;
    Template<EnemyDieSlotView> enemyDieSlotViewPrefab;

    /// Null for an enemy that is not in the row.
    GameplayEnemyView* ViewOf(const GameplayEntity& enemy) const;
    /// In the order of the enemies. Dying cards are not among them.
    std::vector<GameplayEnemyView*> EnemyViews() const;

    /// A negative index, or one beyond the end, puts it last.
    GameplayEnemyView& CreateEnemyView(EnemyEntity& enemy, int index);
    void DestroyEnemyDieSlotViews(const EnemyEntity& enemy);
    void DestroyEnemyView(const EnemyEntity& enemy, bool deathAnimation);
    /// The old card turns edge-on, and the successor's finishes the turn in its place.
    void TransformEnemyView(const EnemyEntity& old, const EnemyEntity& successor);
    void ClearViews();
    /// Spares those of reviving enemies, which keep the row in line.
    void ClearEmptyDiceViewsHolders();
    /// A holder made in code rather than from its template, the size of the card, at this place in the row of holders.
    Node& CreateDiceSlotsHolder(const GameplayEnemyView& view, int index);

private:
    struct Place {
        Ref<GameplayEnemyView> view;
        Ref<Node> holder;
    };

    const Place* PlaceOf(const GameplayEntity& enemy) const;
    Place TakePlace(const EnemyEntity& enemy);
    /// A frame later, once the layout has placed them, puts every enemy die on its slot.
    Routine PositionDiceRoutine();
    void CreateDieSlotView(GameplayDie& die, Node& holder);

    std::vector<Place> places;
};

} // namespace Kestrun::Gameplay
