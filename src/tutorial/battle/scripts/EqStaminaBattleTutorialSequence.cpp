/*
 * Scripts a battle lesson in which two dice are used in turn, stamina is explained, and a die is
 * sacrificed. OnStart sets the limits, and CreateSteps lists the steps in the order in which the
 * lesson needs them. The sacrifice leaves the bottom panel locked and the dice narrowed to one, so
 * LastStep gives both back when its hint is confirmed.
 */
#include "tutorial/battle/scripts/EqStaminaBattleTutorialSequence.h"

#include "battle/GameplayController.h"
#include "content/ContentConstants.h"
#include "tutorial/TutorialConst.h"
#include "tutorial/battle/BattleParts.h"
#include "tutorial/battle/BattleTutorialController.h"
#include "tutorial/battle/steps/ExplanationSteps.h"
#include "tutorial/battle/steps/MoveSteps.h"
#include "tutorial/battle/steps/TurnSteps.h"
#include "tutorial/framework/SendEventAnalyticsStep.h"

namespace Kestrun {

using namespace Tutorial;
using namespace Tutorial::BattleParts;
using namespace TutorialConst;

class EqStaminaBattleTutorialSequence::LastStep final : public TutorialStep {
    void Start() override { ShowHint("tutorial_combat_14_b", {.confirms = this}); }

    void OnComplete() override {
        // Its own hint, which it closes as it is confirmed.
        CloseTopmostWindow();
        Controls().HideHand();
        Controls().UnlockBottomPanel();
        Controls().UnlockAllDiceInteraction();
    }
};

void EqStaminaBattleTutorialSequence::OnStart() {
    BattleTutorialSequence::OnStart();
    Controls().LockBottomPanel();
    // Sacrifices stay off until SacrificeDieStep turns them on, so that a die needed by an earlier
    // step cannot be given up.
    Battle().SetSacrificingEnabled(false);
    Controls().LockSettingsButton();
}

StepList EqStaminaBattleTutorialSequence::CreateSteps() {
    // Read from the content so that the step gets the number in force: a value of 2 is passed on
    // as the text "2".
    const std::string multiplier = fmt::format("{}", ContentConstants::Instance().bitingShieldMultiplier);
    return {
        SetUpFakeThrowForPlayer({5, 4, 1}),
        SetUpFakeThrowForEnemies({1}),
        Step<LockPanelOnTurnStart>(),
        Step<WaitForPlayerActionsStep>(interceptor),
        CreateStepUseDieOnSelf(PurpleDieID, "new_tutorial_combo_1"),
        Report("onboarding_tutorial_combo1"),
        Report("onboarding_tutorial_5stage1"),
        CreateStepUseDieOnEnemy(BitingShieldID, "new_tutorial_combo_2", {multiplier}),
        Report("onboarding_tutorial_combo2"),
        Report("onboarding_tutorial_5stage2"),
        Step<StaminaExplanationStep>(),
        Report("onboarding_tutorial_5stage3"),
        Step<SacrificeDieStep>("tutorial_combat_13_b"),
        Report("onboarding_tutorial_5stage4"),
        Step<LastStep>(),
        Report("onboarding_tutorial_5stage5"),
        Step<WaitForEndOfBattle>(),
    };
}

} // namespace Kestrun
