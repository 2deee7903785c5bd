/*
 * Carries out what tutorial steps ask of the battle screen, setting locks and targets directly on
 * buttons, dice and entities, and showing a hand over them. On waking, the component puts itself
 * into TutorialManager, where BattleParts::Controls finds it. The calls that allow a single
 * control first clear or block everything, then set the one exception, so their inner order
 * matters.
 */
#include "tutorial/battle/BattleTutorialController.h"

#include "battle/GameplayController.h"
#include "battle/dice/GameplayDie.h"
#include "battle/dice/HeroDiceController.h"
#include "battle/enemies/EnemyEntity.h"
#include "battle/hero/HeroEntity.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/CanvasGroup.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/battle/BattleParts.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/popups/TutorialHintWindow.h"

#include <algorithm>

namespace Kestrun::Tutorial {

using namespace BattleParts;

namespace {

constexpr float SlideSeconds = 1.f;

Vec2 MiddleOf(const Node& node) {
    return node.WorldRect().Centre();
}

bool IsHint(const Window* window) {
    return dynamic_cast<const TutorialHintWindow*>(window) != nullptr;
}

} // namespace

// Earlier than the battle's start, in which the scripts begin.
void BattleTutorialController::OnAwake() {
    TutorialManager::Instance()->battleTutorialController = *this;
    HideHand();
}

void BattleTutorialController::OnLateUpdate() {
    // With no window open all_of is true as well, so the hands show; one window that is not a hint
    // hides them. Only the alpha changes, so a hand that is showing keeps its place and its slide.
    tutorialCanvas->SetAlpha(std::ranges::all_of(WindowManager::Instance()->ActiveWindows(), IsHint) ? 1.f : 0.f);
}

void BattleTutorialController::SetLocked(Button& button, Node& lock, bool locked) {
    lock.SetActive(locked);
    button.SetInteractable(!locked);
}

void BattleTutorialController::SetBottomPanelLocked(bool locked) {
    bottomPanelLock->SetActive(locked);
    // The buttons' own locks are cleared whichever way the overlay goes. A lock set before
    // LockBottomPanel is therefore gone after UnlockBottomPanel, and has to be set again.
    UnlockSpellsBtn();
    UnlockNextTurnBtn();
}

void BattleTutorialController::UnlockOnlySpellsBtn() {
    // Comes first because it clears both buttons' locks, and would undo the one set next.
    UnlockBottomPanel();
    LockNextTurnBtn();
}

void BattleTutorialController::UnlockOnlyNextTurnBtn() {
    UnlockBottomPanel();
    LockSpellsBtn();
}

void BattleTutorialController::AllowOnlyOneDieInteraction(GameplayDie& die) {
    // Comes first because it reaches the chosen die too, if that is in the hero's list.
    BlockAllDiceInteraction();
    die.AllowInteraction(true);
}

void BattleTutorialController::BlockDiceInteraction(const GameplayDice& dice) {
    for (const auto& die : dice)
        die->AllowInteraction(false);
}

void BattleTutorialController::BlockAllDiceInteraction() {
    BlockDiceInteraction(HeroDice().DiceList());
}

void BattleTutorialController::UnlockAllDiceInteraction() {
    HeroDice().EnableDicesInteraction();
}

void BattleTutorialController::MakeHeroUntargetable() {
    Battle().Hero().SetTargetable(false);
}

void BattleTutorialController::MakeHeroTargetable() {
    Battle().Hero().SetTargetable(true);
}

void BattleTutorialController::MakeEnemyUntargetable() {
    // The first enemy is looked up on each call, so undoing this reaches the same enemy only while
    // it stays at the front of the list.
    FirstEnemy().SetTargetable(false);
}

void BattleTutorialController::MakeEnemyTargetable() {
    FirstEnemy().SetTargetable(true);
}

void BattleTutorialController::ShowPointingHand(const Node& target, Vec2 offset) {
    HideHand();
    pointingHand->SetActive(true);
    pointingHand->SetPosition(MiddleOf(target) + offset);
}

void BattleTutorialController::ShowSlidingHand(const Node& from, const Node& to, Vec2 fromOffset, Vec2 toOffset) {
    // Has to precede the next line, since HideHand also resets the slide.
    HideHand();
    // A node centred at (2, 1) with an offset of (0, 1) gives an end at (2, 2).
    slide = {MiddleOf(from) + fromOffset, MiddleOf(to) + toOffset};
    slidingHand->SetActive(true);
    // The tween is told only where to go, so the hand must stand at the start beforehand.
    slidingHand->SetPosition(slide->from);
    slidingLoop = Tween::Move(slidingHand, slide->to, SlideSeconds).SetEase(Ease::InOutSine).SetLoops(Tween::Forever);
}

void BattleTutorialController::HideHand() {
    pointingHand->SetActive(false);
    slidingHand->SetActive(false);
    // The loop has no end of its own, and would go on moving the hidden hand.
    slidingLoop.Kill();
    slide.reset();
}

void BattleTutorialController::DelayedCall(std::function<void()> action, float delay) {
    // An empty action is dropped here, because calling an empty std::function throws.
    if (action)
        CallLater(delay, std::move(action));
}

} // namespace Kestrun::Tutorial
