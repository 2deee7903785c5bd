/*
 * Shows hints that the player has to confirm, some with a hand on the part of the screen that they
 * speak of. The hint's button completes the step, and TurnsExplanationStep also holds the turn
 * until then.
 */
#include "tutorial/battle/steps/ExplanationSteps.h"

#include "tutorial/battle/BattleParts.h"
#include "tutorial/battle/BattleTutorialController.h"

namespace Kestrun::Tutorial {

using namespace BattleParts;

void TutorialHintStep::Start() {
    ShowHint(textID, {.place = place, .fade = showBlend, .confirms = this});
}

void TurnsExplanationStep::Start() {
    // The lambda only forwards to HoldTurn, whose own frame keeps the step's pointer, so clearing
    // this callback does not take away what the waiting routine still uses.
    actionsPhaseInterceptor->OnPhaseStart = [this] { return HoldTurn(); };
}

Routine TurnsExplanationStep::HoldTurn() {
    Controls().LockBottomPanel();
    ShowHint("tutorial_combat_01_b", {.confirms = this});
    co_await WaitUntil([this] { return confirmed; });
}

void TurnsExplanationStep::OnComplete() {
    // The flag lets HoldTurn go on, and clearing the callback keeps later turns from being held.
    confirmed = true;
    actionsPhaseInterceptor->OnPhaseStart = nullptr;
}

void IncomingDamageExplanationStep::Start() {
    Controls().LockBottomPanel();
    Controls().BlockAllDiceInteraction();
    Controls().ShowPointingHand(*Controls().incomingDamage);
    ShowHint("tutorial_combat_02_b", {.place = HintPlace::Bottom, .confirms = this});
}

void StaminaExplanationStep::Start() {
    Controls().BlockAllDiceInteraction();
    ShowHint("tutorial_combat_12_b", {.confirms = this});
    Controls().ShowPointingHand(*Controls().staminaBall);
}

void SpellUsedStep::Start() {
    ShowHint("tutorial_combat_11_b", {.confirms = this});
    Controls().ShowPointingHand(*Controls().manaPanel, {-50.f, -250.f});
}

void SpellUsedStep::OnComplete() {
    Controls().HideHand();
    Controls().UnlockBottomPanel();
    Controls().UnlockAllDiceInteraction();
}

} // namespace Kestrun::Tutorial
