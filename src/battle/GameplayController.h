#pragma once

#include "battle/BattleFwd.h"
#include "battle/GameplayStatistics.h"
#include "battle/targets/DropHits.h"
#include "battle/targets/Target.h"
#include "content/ContentWorld.h"
#include "content/enums/SpellID.h"
#include "core/Controller.h"

#include <optional>
#include <vector>

namespace Kestrun::Gameplay {

/// Drives a battle: prepares the hero and the encounters, turns the player's moves into commands, and decides the
/// result. All of a player's moves are `BeginDrag` with `Drop`, `TryCastSpell` and `GameplayCore::FinishPlayerPhase`.
class GameplayController final : public Core::Controller<GameplayController> {
public:
    Ref<GameplayHeroController> heroController;
    Ref<HeroDiceController> heroDiceController;
    Ref<GameplayEnemiesController> enemyController;
    Ref<EnemyDiceController> enemyDiceController;

    /// The hero and its dice exist.
    Event<> OnHeroPrepared;
    Event<> OnNotEnoughStamina;
    /// The battle is being left for the menu.
    Event<> OnGameEnded;
    /// Null when the selection is cleared.
    Event<GameplayDie*> OnChangedSelectedHeroDie;
    Event<GameplayDie&> OnDieDragStarted;
    Event<GameplayDie&> OnDieDragEnded;
    Event<GameplayDie&> OnDieHeld;

    // The battle

    /// Those of the running battle. Throws before it is prepared.
    static GameplayStatistics& Statistics();
    /// Throws before the hero is prepared.
    HeroEntity& Hero() const;

    const ContentWorld::ParsedLevel& LevelContent() const;
    const std::vector<ContentWorld::ParsedEncounter>& LevelEncounters() const { return LevelContent().encounters; }
    /// Null before the first.
    const ContentWorld::ParsedEncounter* CurrentEncounter() const { return currentEncounter; }
    int EncountersCount() const { return LevelContent().NumberOfEncounters(); }
    bool IsFirstEncounter() const;
    bool IsLastEncounter() const;
    /// Whether victory or defeat has been decided.
    bool HasResult() const { return handlingBattleResult; }

    void PrepareGameplay();
    void PrepareHero();
    void PrepareStatistics();
    void PrepareEncounter();

    /// Queues one check of the result, for the next frame in which no command is executing.
    void TryCheckBattleResult();
    void LoadMenu();
    /// These neither complete the encounter nor stop the phases, and do nothing once there is a result.
    void DebugForceWin();
    void DebugForceLose();

    // Switches, for the tutorials

    bool SpellsDisabled() const { return spellsDisabled; }
    void DisableSpells();
    /// A die is then used whatever it costs, but the cost is still drained.
    bool StaminaDisabled() const { return staminaDisabled; }
    void DisableStamina();
    bool RerollsEnabled() const { return rerollsEnabled; }
    void SetRerollsEnabled(bool value) { rerollsEnabled = value; }
    bool SacrificingEnabled() const { return sacrificingEnabled; }
    void SetSacrificingEnabled(bool value) { sacrificingEnabled = value; }
    /// Whether the battle returns to the menu by itself after the result.
    bool AutoExitEnabled() const { return autoExitEnabled; }
    void SetAutoExitEnabled(bool value) { autoExitEnabled = value; }
    bool DieInfoPopupEnabled() const { return dieInfoPopupEnabled; }
    void SetDieInfoPopupEnabled(bool value) { dieInfoPopupEnabled = value; }

    // The player's moves. A die's view reports to the die's owner (`IDieOwner`), which calls these.

    bool CanDragDie(const GameplayDie& die) const;
    void BeginDrag(GameplayDie& die);
    void Drag(GameplayDie& die);
    /// Of what lies under the pointer an enemy comes first, then the hero, a die, the reroll, the sacrifice, the tray.
    void Drop(GameplayDie& die, const DropHits& hits);
    /// Spends a charge and casts, or does nothing at all. Lacking mana raises `GameplayEvents::OnNotEnoughMana`.
    bool TryCastSpell(SpellID spellID, const Target& target);

    void HeroDieClicked(GameplayDie& die);
    void EnemyDieClicked(GameplayDie& die);
    void HeroDieHeld(GameplayDie& die);
    void HeroDieHeldExit(GameplayDie& die);

    /// The die that is being dragged.
    const Ref<GameplayDie>& SelectedHeroDie() const { return selectedHeroDie; }
    void SelectHeroDie(GameplayDie& die);
    void UnSelectHeroDie(bool skipAnimation);
    /// Lights up what the enemy intends to hit.
    void SelectEnemy(EnemyEntity& enemy);
    void UnselectEnemy();

    /// Asks for no stamina. True also when the runner was busy and dropped the command.
    bool TryToUseDie(GameplayDie& die, const Target& target);
    void HeroSelected(HeroEntity& hero);
    void EnemySelected(EnemyEntity* enemy);
    void DieSelected(GameplayDie& targetDie);

    bool CanReroll() const;
    bool ArePlayerDiceRerolling() const { return runningRerolls > 0; }
    int RerollHealthDamage() const;
    int RerollStaminaCost() const;

    // Previews. Hovering over a combatant arrives through its `OnMouseEnterEvent` and `OnMouseExitEvent`.

    void ShowCommandResult(const UseDieCommand& command);
    void ShowActionResult(const ActionResult& result);
    void ShowTargetActionResult(const Target& target);
    void ShowDieUseResultOnHero();
    void HideDieUseResult();
    void HideDieUseResultOnHero() { HideDieUseResult(); }
    void HeroDieEnter(GameplayDie& die);
    void HeroDieExit(GameplayDie& die);
    void RerollAreaEnter();
    void RerollAreaExit() { HideDieUseResult(); }
    void SacrificeAreaEnter();
    void SacrificeAreaExit() { HideDieUseResult(); }

    // Highlights

    /// The enemies, their dice, the hero, its dice.
    std::vector<Target> AllHighlightables() const;
    /// The hero, its dice, the enemies, their dice.
    std::vector<Target> GetAllTargets() const;
    /// Dims everything else.
    void Highlight(const std::vector<Target>& targets);
    void ResetHighlights();

private:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroy() override;

    Routine CheckBattleResultRoutine();
    void CheckBattleResult();
    void CompleteEncounter();
    void HandleDefeat();
    void HandleVictory();
    Routine VictoryLoadMenu();
    Routine DelayedLoadMenu(float seconds);

    bool DropOnTarget(const GameplayDie& die, const DropHits& hits);
    bool DropInRerollArea(GameplayDie& die, const DropHits& hits);
    void DropInOtherArea(GameplayDie& die, const DropHits& hits);
    void EndDrag(GameplayDie& die, bool skipAnimation);
    void UseSelectedDieOn(const Target& target);
    Routine ReRollPlayerDice(Ref<GameplayDie> die);

    std::optional<GameplayStatistics> statistics;
    const ContentWorld::ParsedLevel* levelContent = nullptr;
    const ContentWorld::ParsedEncounter* currentEncounter = nullptr;
    Ref<EnemyEntity> selectedEnemy;
    Ref<GameplayDie> selectedHeroDie;
    /// The next reroll may begin while the die of the last is still on its way to the tray.
    int runningRerolls = 0;
    bool spellsDisabled = false;
    bool staminaDisabled = false;
    bool rerollsEnabled = true;
    bool sacrificingEnabled = true;
    bool autoExitEnabled = true;
    bool dieInfoPopupEnabled = true;
    bool handlingBattleResult = false;
    RoutineHandle queuedCheckBattleResult;
};

} // namespace Kestrun::Gameplay
