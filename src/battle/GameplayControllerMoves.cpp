/*
 * Turns the player's drags, clicks and target choices into die uses, rerolls, sacrifices and
 * spells. A drag runs from BeginDrag through Drag to Drop and ends in EndDrag. Between those calls
 * selectedHeroDie holds the die in hand, and the target handlers read that field instead of being
 * passed the die. Die uses and spells leave here as commands for GameplayCore, which runs one at a
 * time, while a reroll runs as a routine of its own.
 */
#include "battle/GameplayController.h"
#include "battle/GameplayCore.h"
#include "battle/GameplayEvents.h"
#include "battle/commands/UseDieCommand.h"
#include "battle/commands/UseSpellCommand.h"
#include "battle/dice/EnemyDiceController.h"
#include "battle/dice/GameplayDie.h"
#include "battle/dice/HeroDiceController.h"
#include "battle/effects/StanceEffects.h"
#include "battle/enemies/EnemyEntity.h"
#include "battle/hero/HeroEntity.h"
#include "battle/presentation/BattlePresentation.h"
#include "data/spells/SpellManager.h"
#include "engine/routines/WhileRunning.h"

namespace Kestrun::Gameplay {
namespace {

bool IsPlayerPhase() {
    return GameplayCore::Instance()->IsPlayerPhase();
}

bool AreDiceAutoRolling() {
    return GameplayCore::Instance()->ArePlayerDiceAutoRolling();
}

} // namespace

// Asked again at the start, at each move and at the drop, because a phase change, a pause or a
// starting roll can take the permission away in mid-drag.
bool GameplayController::CanDragDie(const GameplayDie& die) const {
    // A turn that the player has finished may still be waiting for its last blow.
    if (!GameplayCore::Instance()->CanRollDice() || AreDiceAutoRolling() || BattlePresentation::Host().IsPaused())
        return false;
    if (!die.IsInteractable() || die.IsGrayedOut() || die.Moving())
        return false;
    return !heroDiceController->IsDieRolling(die) && !heroDiceController->AreDiceReseting();
}

void GameplayController::BeginDrag(GameplayDie& die) {
    if (!CanDragDie(die))
        return;
    SelectHeroDie(die);
    BattlePresentation::View().DieDragging(die, true);
    OnDieDragStarted.Raise(die);
}

void GameplayController::Drag(GameplayDie& die) {
    if (CanDragDie(die))
        BattlePresentation::View().MoveDieToPointer(die);
}

void GameplayController::Drop(GameplayDie& die, const DropHits& hits) {
    if (!CanDragDie(die)) {
        // The chance passed during the drag. Nothing is used, but the die must not stay in the player's hand.
        if (selectedHeroDie == &die) {
            die.MoveToOriginPosInstant();
            EndDrag(die, false);
        }
        return;
    }

    // The order sets the priority: a target beats the reroll area, and that beats the other areas.
    // The short circuit keeps one drop from both using a die and rerolling it.
    const bool onTarget = DropOnTarget(die, hits);
    const bool rerolled = !onTarget && DropInRerollArea(die, hits);
    if (!onTarget && !rerolled)
        DropInOtherArea(die, hits);
    // A rerolled die is not sent home, because its roll has been requested already. For the same
    // reason EndDrag then skips SetAsDefault.
    if (!rerolled)
        die.MoveToOriginPosInstant();
    EndDrag(die, rerolled);
}

// True means that the drop was aimed at a target, not that the die was used. Drop then tries no
// area, even when stamina was short or the target was wrong.
bool GameplayController::DropOnTarget(const GameplayDie& die, const DropHits& hits) {
    // An enemy that can't be targeted counts as no hit, so the drop may still reach the hero,
    // another die or an area under the pointer. The dragged die never counts as its own target.
    const bool onEnemy = hits.enemy && hits.enemy->Targetable();
    const bool onDie = hits.die && hits.die != &die;
    if (!onEnemy && !hits.hero && !onDie)
        return false;

    // Having exactly the cost is enough: with 2 stamina a side that costs 2 goes on, while one
    // that costs 3 only raises the event.
    if (!staminaDisabled && Hero().Stamina() < die.RolledSide().StaminaCost())
        OnNotEnoughStamina.Raise();
    else if (onEnemy)
        EnemySelected(hits.enemy);
    else if (hits.hero)
        HeroSelected(*hits.hero);
    else
        DieSelected(*hits.die);
    return true;
}

bool GameplayController::DropInRerollArea(GameplayDie& die, const DropHits& hits) {
    auto& dice = *heroDiceController;
    if (!hits.rerollArea || dice.IsRollUnderWay() || !CanReroll() || !dice.CanRoll(die))
        return false;

    dice.UnselectDie(die);
    // RollDice is given no die later on, so the set to roll has to be named before the routine
    // starts.
    dice.SetRollingDice({die});
    BattlePresentation::View().DieDragging(die, false);
    StartRoutine(ReRollPlayerDice(die));
    return true;
}

void GameplayController::DropInOtherArea(GameplayDie& die, const DropHits& hits) {
    // Where both areas are hit, the sacrifice wins. With sacrificing disabled, the same drop falls
    // through to the detection area.
    if (sacrificingEnabled && hits.sacrificeArea)
        heroDiceController->SacrificeDie(die);
    else if (hits.diceDetectionArea)
        heroDiceController->SelectDie(die);
}

void GameplayController::EndDrag(GameplayDie& die, bool skipAnimation) {
    // Reset here as well, because UnSelectHeroDie returns early once a successful drop has cleared
    // the selection.
    ResetHighlights();
    BattlePresentation::View().DieDragging(die, false);
    UnSelectHeroDie(skipAnimation);
    OnDieDragEnded.Raise(die);
}

void GameplayController::SelectHeroDie(GameplayDie& die) {
    if (AreDiceAutoRolling())
        return;
    // Must come before Highlight, since unselecting resets the highlights. When a die was selected
    // before, listeners hear of null first and then of the new die.
    UnSelectHeroDie(false);
    selectedHeroDie = die;
    Highlight(die.GetPossibleTargets());
    OnChangedSelectedHeroDie.Raise(&die);
}

void GameplayController::UnSelectHeroDie(bool skipAnimation) {
    if (!selectedHeroDie)
        return;
    if (!skipAnimation)
        selectedHeroDie->SetAsDefault();
    ResetHighlights();
    // Cleared before the event, so that a listener that looks at the controller finds no
    // selection.
    selectedHeroDie = nullptr;
    OnChangedSelectedHeroDie.Raise(nullptr);
}

void GameplayController::SelectEnemy(EnemyEntity& enemy) {
    UnselectEnemy();
    selectedEnemy = enemy;
    enemy.HighlightSelectedTargets(true);
}

void GameplayController::UnselectEnemy() {
    // The field is emptied before the enemy is told, and a second call finds null and does
    // nothing.
    if (EnemyEntity* enemy = std::exchange(selectedEnemy, nullptr))
        enemy->HighlightSelectedTargets(false);
}

// With a die selected, the enemy is a target for it, and null is ignored. Without one, the call
// moves the enemy selection: null or the enemy already selected clears it, so choosing the same
// enemy twice toggles it off.
void GameplayController::EnemySelected(EnemyEntity* enemy) {
    if (!IsPlayerPhase())
        return;
    if (selectedHeroDie) {
        if (enemy)
            UseSelectedDieOn(*enemy);
    } else if (!enemy || enemy == selectedEnemy) {
        UnselectEnemy();
    } else {
        SelectEnemy(*enemy);
    }
}

void GameplayController::HeroSelected(HeroEntity& hero) {
    if (IsPlayerPhase())
        UnselectEnemy();
    // Needs no phase test here, because UseSelectedDieOn makes its own.
    UseSelectedDieOn(hero);
}

void GameplayController::DieSelected(GameplayDie& targetDie) {
    UseSelectedDieOn(targetDie);
}

// A wrong target leaves the die selected, so another can be tried. After a correct one the
// selection ends, whether or not TryToUseDie accepted the use.
void GameplayController::UseSelectedDieOn(const Target& target) {
    if (!IsPlayerPhase() || !selectedHeroDie || !selectedHeroDie->IsTargetCorrect(target))
        return;
    TryToUseDie(*selectedHeroDie, target);
    UnSelectHeroDie(false);
}

bool GameplayController::TryToUseDie(GameplayDie& die, const Target& target) {
    if (!die.CanBeUsed() || !die.DieOwner()->CanExecuteAction() || !die.IsTargetCorrect(target))
        return false;
    // GetTargets widens the one chosen target to the list that the command works on.
    GameplayCore::Instance()->ExecuteCommand(std::make_shared<UseDieCommand>(die, die.GetTargets(target)));
    return true;
}

// The checks that change nothing come first and the charge is taken last, so a refused cast costs
// nothing. With 2 mana and a cost of 3, OnNotEnoughMana is raised and the charge stays. The mana
// is only compared here, not deducted.
bool GameplayController::TryCastSpell(SpellID spellID, const Target& target) {
    const Ref<Spell> spell = SpellManager::Instance()->GetSpell(spellID);
    if (!spell)
        return false;
    const auto command = std::make_shared<UseSpellCommand>(spellID, target);
    if (!command->CanBeExecuted())
        return false;
    if (Hero().CurrentMana() < spell->ManaCost()) {
        GameplayEvents::OnNotEnoughMana.Raise();
        return false;
    }

    // A busy runner would drop the command, so it is asked before the charge is taken.
    auto& core = *GameplayCore::Instance();
    if (!core.CanExecuteCommand() || !spell->TryToUseCharge())
        return false;
    core.ExecuteCommand(command);
    return true;
}

bool GameplayController::CanReroll() const {
    return rerollsEnabled && !Hero().HasEffect(EntityEffectType::Sticky);
}

int GameplayController::RerollHealthDamage() const {
    return Hero().EffectValue(EntityEffectType::Cornered);
}

// Without the stance the cost is 0, so callers can drain or preview the result without a test of
// their own.
int GameplayController::RerollStaminaCost() const {
    const auto stance = Hero().GetEffect<YellowStanceEffect>(EntityEffectType::Stance2);
    return stance ? stance->RerollStaminaCost() : 0;
}

// The die is taken as a Ref by value, so the coroutine's frame keeps its own copy across the
// waits.
Routine GameplayController::ReRollPlayerDice(Ref<GameplayDie> die) {
    // A local of the coroutine, so it lasts through both waits until the routine ends.
    const WhileRunning rerolling(runningRerolls, *this);
    GameplayEvents::OnRerollStarted.Raise(*die);

    // Meant: a reroll is never refused for its price, even when that is the hero's life.
    if (const auto cornered = Hero().GetEffect(EntityEffectType::Cornered))
        Hero().ApplyDamage(RerollHealthDamage(), DamageSource(nullptr, {cornered}), true);
    Hero().DrainStamina(RerollStaminaCost());

    co_await heroDiceController->RollDice(true);
    // The end is announced only after this second wait, so listeners of OnRerollEnded find the
    // selection step completed.
    co_await heroDiceController->SelectDice();
    GameplayEvents::OnRerollEnded.Raise(*die);
}

// Listeners hear of the hold in any phase, but targets light up only when the player could act on
// them.
void GameplayController::HeroDieHeld(GameplayDie& die) {
    OnDieHeld.Raise(die);
    if (IsPlayerPhase())
        Highlight(die.GetPossibleTargets());
}

void GameplayController::HeroDieHeldExit(GameplayDie&) {
    if (IsPlayerPhase())
        ResetHighlights();
}

void GameplayController::HeroDieClicked(GameplayDie& die) {
    if (dieInfoPopupEnabled && !AreDiceAutoRolling() && !ArePlayerDiceRerolling())
        BattlePresentation::View().ShowDieInfo(die, Hero().AssignedDice());
}

void GameplayController::EnemyDieClicked(GameplayDie& die) {
    if (dieInfoPopupEnabled && !GameplayCore::Instance()->AreEnemyDiceRolling())
        BattlePresentation::View().ShowDieInfo(die, enemyDiceController->DiceList());
}

} // namespace Kestrun::Gameplay
