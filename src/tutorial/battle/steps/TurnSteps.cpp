/*
 * Ties a script to the battle's own rhythm by faking rolls, waiting for points in the turn and
 * locking controls. Some steps complete inside Start, others on a battle event, and
 * WaitForPlayerActionsStep through a callback on the interceptor it shares with the script.
 */
#include "tutorial/battle/steps/TurnSteps.h"

#include "battle/GameplayController.h"
#include "battle/GameplayEvents.h"
#include "battle/dice/GameplayDiceController.h"
#include "battle/phases/PlayerActionsPhase.h"
#include "tutorial/battle/BattleParts.h"
#include "tutorial/battle/BattleTutorialController.h"

namespace Kestrun::Tutorial {

using namespace BattleParts;
using namespace Gameplay;

void SetUpFakeThrow::Start() {
    dice->FakeNextThrow(fakeSides);
    Complete();
}

void WaitForPlayerActionsStep::Start() {
    actionsPhaseInterceptor->OnActionsStart = [this] { return OnActionsStart(); };
}

// Completes without waiting for anything, so the turn is not held up. The callback is cleared on
// completion, and later turns pass by unless another such step sets it again.
Routine WaitForPlayerActionsStep::OnActionsStart() {
    Complete();
    co_return;
}

void WaitForPlayerActionsStep::OnComplete() {
    actionsPhaseInterceptor->OnActionsStart = nullptr;
}

void LockPanelOnTurnStart::Start() {
    CompleteOn(PlayerActionsPhase::OnPhaseStart);
}

void LockPanelOnTurnStart::OnComplete() {
    Controls().LockBottomPanel();
}

void LockSettingButtonStep::Start() {
    Complete();
    Controls().LockSettingsButton();
}

// The count is tested twice. At the start of a use, the last die is blocked so that it cannot be
// taken while that use still runs; at its end, the step completes. With three dice, the first use
// leaves two and changes nothing, and the second leaves one. The last die stays blocked.
void WaitForOneDieLeft::Start() {
    subscriptions += GameplayEvents::OnDieUseStart.Subscribe([](GameplayDie&) {
        if (UsableDice().size() == 1)
            Controls().BlockAllDiceInteraction();
    });
    subscriptions += GameplayEvents::OnDieUsed.Subscribe([this](GameplayDie&) {
        if (UsableDice().size() == 1)
            Complete();
    });
}

void WaitForEndOfBattle::Start() {
    CompleteOn(Battle().OnGameEnded);
}

} // namespace Kestrun::Tutorial
