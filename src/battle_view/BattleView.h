/*
 * Declares a component that is also an `IBattleView`, so the rules can report to the screen
 * without knowing its cards, dice or windows. It has no fields of its own.
 */
#pragma once

#include "battle/presentation/IBattleView.h"

namespace Kestrun::Gameplay {

// Only a pointer to it is used here, so the declaration is enough.
class EntityView;

/// Hands what the rules tell the screen to the part of it that shows it.
class BattleView final : public Component, public IBattleView {
public:
    /// Null for a combatant that has left the field.
    static EntityView* CardOf(const GameplayEntity& entity);

    void HeroPrepared(HeroEntity& hero) override;
    void HeroDiceCreated(const GameplayDice& dice) override;
    void Reveal() override;
    void EncounterStarted() override;
    void Banner(BannerKind kind) override;
    void SpellsDisabled() override;
    void StaminaDisabled() override;

    void EnemiesCleared() override;
    void EnemySpawned(EnemyEntity& enemy, int index) override;
    void EnemyDiceRemoving(EnemyEntity& enemy) override;
    void EnemyRemoved(EnemyEntity& enemy, EnemyRemoval removal) override;
    void EnemyTransformed(EnemyEntity& old, EnemyEntity& successor) override;
    void ReviveStarted(EnemyEntity& enemy) override;
    // Like the other two calls about a revival, it does nothing for an enemy without a card.
    void ReviveCounter(EnemyEntity& enemy, int roundsLeft) override;
    void EnemyRevived(EnemyEntity& enemy) override;
    void EnemyActing(EnemyEntity& enemy, bool on) override;

    void StanceChanged(VizagoStanceType stance) override;
    void DieChanged(GameplayDie& die) override;
    void DieDragging(GameplayDie& die, bool on) override;
    void MoveDieToPointer(GameplayDie& die) override;

    void SetHighlighted(const Target& target, bool on) override;
    // Only cards are dimmed; a target that is a die stays as it is.
    void SetDimmed(const Target& target, bool on) override;
    // Doesn't clear an earlier preview, so `HidePreview` belongs between two of them.
    void ShowPreview(const ActionResult& result) override;
    void HidePreview() override;
    // The pointer is passed on as it is, null included.
    void ShowDieTooltip(GameplayDie* die) override;
    void ShowDieInfo(GameplayDie& die, const GameplayDice& dice) override;
};

} // namespace Kestrun::Gameplay
