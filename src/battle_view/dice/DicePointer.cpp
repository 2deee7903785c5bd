/*
 * Turns raw pointer input into notices to the owner of the die under the finger. Two things are
 * tracked apart: the die now hovered, and the press, which keeps its die even after the finger has
 * left it. A press starts as a possible tap, and the timer makes it a hold or enough travel makes
 * it a drag. On release the owner hears of the end of the drag, the end of the hold and the tap,
 * in that order, and then of the exit.
 */
#include "battle_view/dice/DicePointer.h"

#include "battle/dice/GameplayDie.h"
#include "battle/enemies/EnemyEntity.h"
#include "battle/entities/GameplayEntity.h"
#include "battle_view/dice/DropAreas.h"
#include "battle_view/dice/GameplayDieView.h"
#include "engine/input/Input.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/popups/TutorialHintWindow.h"

namespace Kestrun::Gameplay {
namespace {

constexpr float HoldSeconds = 0.15f;
constexpr float DragDistance = 10.f;

/// A tutorial's hint is a window too, but one through which the player is meant to reach the dice.
bool IsOverWindow() {
    const Window* window = WindowManager::HasInstance() ? WindowManager::Instance()->CurrentActiveWindow() : nullptr;
    return window && !dynamic_cast<const TutorialHintWindow*>(window);
}

Ref<GameplayDie> DieAt(Vec2 point) {
    const GameplayDice dice = GameplayDieView::DiceAt(point);
    return dice.empty() || IsOverWindow() ? nullptr : dice.front();
}

// A die that is null or has no owner gets no notice, so callers need not check for either.
void Tell(const Ref<GameplayDie>& die, void (IDieOwner::*notice)(GameplayDie&)) {
    if (die && die->DieOwner())
        (*die->DieOwner().*notice)(*die);
}

/// Leaving a die ends every preview, also that of a card or an area which the same move has just entered.
void RenewPreview(const PointerEvent& event) {
    if (auto* entered = event.hit ? event.hit->GetInParents<IHoverHandler>() : nullptr)
        entered->OnPointerEnter(event);
}

} // namespace

void DicePointer::OnEnable() {
    subscriptions += Input::OnPressed.Subscribe([this](const PointerEvent& event) { OnPressed(event); });
    subscriptions += Input::OnMoved.Subscribe([this](const PointerEvent& event) { OnMoved(event); });
    subscriptions += Input::OnReleased.Subscribe([this](const PointerEvent& event) { OnReleased(event); });
}

void DicePointer::OnPressed(const PointerEvent& event) {
    // Hovering comes first, so the owner hears of the enter before anything about the press, and
    // `hovered` is already the die under the finger.
    Hover(DieAt(event.position));
    if (!hovered)
        return;
    press = {.die = hovered, .pending = true};
    holdTimer = CallLater(HoldSeconds, [this] { BeginHold(); });
}

void DicePointer::OnMoved(const PointerEvent& event) {
    // Must run before the hover is renewed. If one quick move both exceeds the drag distance and
    // leaves the die, `dragging` is then already set when `Leave` asks for it, and the hold is not
    // ended.
    Drag(event);

    const bool wasOnDie = hovered != nullptr;
    Hover(DieAt(event.position));
    if (wasOnDie && !hovered)
        RenewPreview(event);
}

void DicePointer::OnReleased(const PointerEvent& event) {
    // Stopped first, so that the timer cannot turn a finished press into a hold.
    holdTimer.Stop();
    if (press.dragging && press.die && press.die->DieOwner())
        press.die->DieOwner()->DieDragEnded(*press.die, DropHitsAt(event.position, *press.die));
    EndHold();
    // `pending` is cleared once the hold has begun or the finger has left the die, so neither ends
    // in a tap.
    if (press.pending && !IsOverWindow())
        Tell(press.die, &IDieOwner::DieClicked);

    // Cleared before the hover ends: `Leave` then finds no pressed die and sends nothing but the
    // exit.
    press = {};
    Hover(nullptr);
}

void DicePointer::Drag(const PointerEvent& event) {
    if (!press.die || !press.die->IsInteractable() || IsOverWindow())
        return;
    if (!press.dragging) {
        // A travel of exactly 10 is not yet a drag; 10.5 is.
        if (glm::length(event.Travel()) <= DragDistance)
            return;
        // A die that is still on its way to its slot refuses, and is asked again at the next move.
        Tell(press.die, &IDieOwner::DieDragStarted);
        press.dragging = GameplayDieView::Of(*press.die)->IsDragging();
    }
    if (press.dragging)
        Tell(press.die, &IDieOwner::DieDragged);
}

void DicePointer::Hover(const Ref<GameplayDie>& die) {
    // Moves within the same die stop here, so its owner hears of one enter per visit.
    if (die.Get() == hovered.Get())
        return;
    // The old die's exit is sent before the new die's enter.
    if (const Ref<GameplayDie> left = std::exchange(hovered, die))
        Leave(*left);
    Tell(hovered, &IDieOwner::DieEnter);
}

void DicePointer::Leave(GameplayDie& die) {
    if (press.die == &die) {
        // Coming back to the die does not restore the tap; that takes a new press.
        press.pending = false;
        holdTimer.Stop();
        if (!press.dragging)
            EndHold();
    }
    Tell(die, &IDieOwner::DieExit);
}

void DicePointer::BeginHold() {
    press.pending = false;
    press.held = true;
    Tell(press.die, &IDieOwner::DieHeld);
}

void DicePointer::EndHold() {
    // The exchange lets the exit through once for each hold, however many callers ask for it.
    if (std::exchange(press.held, false))
        Tell(press.die, &IDieOwner::DieHeldExit);
}

} // namespace Kestrun::Gameplay
