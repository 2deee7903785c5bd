#pragma once

#include "battle/BattleFwd.h"
#include "content/enums/CharacterEnums.h"

namespace Kestrun::Gameplay {

enum class BannerKind { Encounter, PlayerTurn, EnemyTurn };
enum class EnemyRemoval { Plain, Killed };

/// What the rules tell the screen. No call is waited for, and none may change the battle. Bars, icons and intentions
/// are not here: they follow the combatants' events.
class IBattleView {
public:
    virtual ~IBattleView() = default;

    // The screen

    /// The hero exists, but not yet its dice.
    virtual void HeroPrepared(HeroEntity&) {}
    /// All of the hero's dice have been added to their table.
    virtual void HeroDiceCreated(const GameplayDice&) {}
    /// Lifts the black cover.
    virtual void Reveal() {}
    /// `GameplayController::CurrentEncounter` is the new one; its enemies come next.
    virtual void EncounterStarted() {}
    virtual void Banner(BannerKind) {}
    virtual void SpellsDisabled() {}
    virtual void StaminaDisabled() {}

    // The enemies

    virtual void EnemiesCleared() {}
    /// The enemy has its dice, and stands at this index of the row.
    virtual void EnemySpawned(EnemyEntity&, int /*index*/) {}
    /// It still holds them. One that was reviving holds none when it is removed in the end.
    virtual void EnemyDiceRemoving(EnemyEntity&) {}
    /// The enemy is destroyed at the end of this frame.
    virtual void EnemyRemoved(EnemyEntity&, EnemyRemoval) {}
    /// In place of `EnemyRemoved`. The successor was spawned in this frame, and its health set without an event.
    virtual void EnemyTransformed(EnemyEntity& /*old*/, EnemyEntity& /*successor*/) {}
    virtual void ReviveStarted(EnemyEntity&) {}
    virtual void ReviveCounter(EnemyEntity&, int /*roundsLeft*/) {}
    /// Carries the newly spawned enemy that takes the reviving one's place.
    virtual void EnemyRevived(EnemyEntity&) {}
    virtual void EnemyActing(EnemyEntity&, bool /*on*/) {}

    // The hero and the dice

    virtual void StanceChanged(VizagoStanceType) {}
    /// Draw it again: its sides, their costs or keywords, `IsGrayedOut` or `AreEffectsShown` may have changed.
    virtual void DieChanged(GameplayDie&) {}
    /// A dragged die has no collider.
    virtual void DieDragging(GameplayDie&, bool /*on*/) {}
    virtual void MoveDieToPointer(GameplayDie&) {}

    // Feedback

    /// On a die only the rolled face lights up, and dimming shows nothing.
    virtual void SetHighlighted(const Target&, bool /*on*/) {}
    virtual void SetDimmed(const Target&, bool /*on*/) {}
    virtual void ShowPreview(const ActionResult&) {}
    /// On every combatant.
    virtual void HidePreview() {}
    /// Null hides the tooltip.
    virtual void ShowDieTooltip(GameplayDie*) {}
    /// Opens the window with the die's six faces, which pages through `dice`.
    virtual void ShowDieInfo(GameplayDie&, const GameplayDice& /*dice*/) {}
};

} // namespace Kestrun::Gameplay
