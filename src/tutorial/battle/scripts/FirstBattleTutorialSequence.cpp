/*
 * Scripts a battle of two guided turns, and then lets the player finish it alone. OnStart switches
 * off what the lesson does not want yet, and CreateSteps mixes the steps with analytics reports of
 * the player's progress. The dice of both turns are faked before they are rolled, so the lesson
 * can rely on what lands.
 */
#include "tutorial/battle/scripts/FirstBattleTutorialSequence.h"

#include "battle/GameplayController.h"
#include "services/analytics/AnalyticsManager.h"
#include "tutorial/TutorialConst.h"
#include "tutorial/battle/BattleParts.h"
#include "tutorial/battle/BattleTutorialController.h"
#include "tutorial/battle/steps/ExplanationSteps.h"
#include "tutorial/battle/steps/MoveSteps.h"
#include "tutorial/battle/steps/TurnSteps.h"
#include "tutorial/framework/SendEventAnalyticsStep.h"

namespace Kestrun::Tutorial {

using namespace BattleParts;
using namespace TutorialConst;

class FirstBattleTutorialSequence::LastStep final : public TutorialStep {
    // RerollStep has unlocked the panel by now, so it is locked again while the hint is open, and
    // OnComplete frees both the panel and the dice.
    void Start() override {
        Controls().BlockAllDiceInteraction();
        Controls().LockBottomPanel();
        Controls().HideHand();
        ShowHint("tutorial_combat_07_b", {.confirms = this});
    }

    void OnComplete() override {
        Controls().UnlockBottomPanel();
        Controls().UnlockAllDiceInteraction();
    }
};

void FirstBattleTutorialSequence::OnStart() {
    BattleTutorialSequence::OnStart();
    Battle().DisableStamina();
    Battle().DisableSpells();
    // RerollStep turns rerolls on in the second turn, and they stay on for the rest of the battle.
    Battle().SetRerollsEnabled(false);
    AnalyticsManager::SendEvent("tutorial_first_game");
    Controls().LockSettingsButton();
    // The button that ends the turn appears before the dice are gathered and the first hint shows.
    Controls().LockBottomPanel();
}

// The second pair of throws follows EndTurnStep, which completes as the player's phase ends, so
// the sides are set before the next roll. The first turn has no LockPanelOnTurnStart, since
// OnStart has locked the panel already.
StepList FirstBattleTutorialSequence::CreateSteps() {
    return {
        SetUpFakeThrowForEnemies({1}),
        SetUpFakeThrowForPlayer({5, 3}),
        Step<WaitForPlayerActionsStep>(interceptor),
        Step<IncomingDamageExplanationStep>(),
        Report("onboarding_tutorial_1stage2"),
        CreateStepUseDieOnSelf(PurpleDieID, "tutorial_combat_03_b"),
        Report("onboarding_tutorial_1stage3"),
        CreateStepUseDieOnEnemy(YellowDieID, "tutorial_combat_04_b"),
        Report("onboarding_tutorial_1stage4"),
        Step<EndTurnStep>(),
        Report("onboarding_tutorial_1stage5"),

        SetUpFakeThrowForEnemies({2}),
        SetUpFakeThrowForPlayer({1, 6}),
        Step<LockPanelOnTurnStart>(),
        Step<WaitForPlayerActionsStep>(interceptor),
        Step<RerollStep>(YellowDieID, /*rolledSide=*/1, "tutorial_combat_06_b"),
        Report("onboarding_tutorial_1stage6"),
        Step<LastStep>(),
        Report("onboarding_tutorial_1stage7"),
        Step<WaitForEndOfBattle>(),
    };
}

} // namespace Kestrun::Tutorial
