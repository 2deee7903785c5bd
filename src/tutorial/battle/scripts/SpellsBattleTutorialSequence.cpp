/*
 * Scripts a battle with a free first turn, and a second one in which the player opens the spell
 * book and uses a spell. OnStart disables stamina, and no step asks for a die.
 */
#include "tutorial/battle/scripts/SpellsBattleTutorialSequence.h"

#include "battle/GameplayController.h"
#include "tutorial/battle/BattleParts.h"
#include "tutorial/battle/BattleTutorialController.h"
#include "tutorial/battle/steps/MoveSteps.h"
#include "tutorial/battle/steps/TurnSteps.h"
#include "tutorial/framework/SendEventAnalyticsStep.h"

namespace Kestrun {

using namespace Tutorial;
using namespace Tutorial::BattleParts;

void SpellsBattleTutorialSequence::OnStart() {
    BattleTutorialSequence::OnStart();
    // Of the panel's buttons, the free turn needs only the one that ends it.
    Controls().UnlockOnlyNextTurnBtn();
    Battle().DisableStamina();
    Controls().LockSettingsButton();
}

// The second pair of throws comes after the first WaitForPlayerActionsStep, which completes when
// the first dice already lie in the tray, so the opening roll cannot take it.
StepList SpellsBattleTutorialSequence::CreateSteps() {
    return {
        SetUpFakeThrowForEnemies({1}),
        SetUpFakeThrowForPlayer({2, 1}),
        Step<WaitForPlayerActionsStep>(interceptor),

        SetUpFakeThrowForEnemies({2}),
        // A reroll in the free turn uses these up. That is harmless: the lesson needs none of the hero's dice.
        SetUpFakeThrowForPlayer({1, 5}),
        Step<LockPanelOnTurnStart>(),
        Step<WaitForPlayerActionsStep>(interceptor),
        Step<OpenSpellBookStep>(),
        Report("onboarding_tutorial_3stage2"),
        Step<UseSpellStep>(),
        Report("onboarding_tutorial_3stage3"),
        Step<WaitForEndOfBattle>(),
    };
}

} // namespace Kestrun
