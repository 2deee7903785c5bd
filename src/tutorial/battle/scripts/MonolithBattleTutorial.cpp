/*
 * Scripts a whole battle in two turns and leaves it through EndGameStep. The first turn covers a
 * reroll, two dice, stamina and a sacrifice; the second covers the spell book, a spell and two
 * more dice. OnStart turns rerolls and sacrifices off, and the steps that teach them turn them on.
 */
#include "tutorial/battle/scripts/MonolithBattleTutorial.h"

#include "battle/GameplayController.h"
#include "tutorial/TutorialConst.h"
#include "tutorial/battle/BattleParts.h"
#include "tutorial/battle/BattleTutorialController.h"
#include "tutorial/battle/steps/ExplanationSteps.h"
#include "tutorial/battle/steps/MoveSteps.h"
#include "tutorial/battle/steps/TurnSteps.h"

namespace Kestrun {

using namespace Tutorial;
using namespace Tutorial::BattleParts;
using namespace TutorialConst;

namespace {

// Completes before it loads the menu, so the step is already finished when the battle is left.
class EndGameStep final : public TutorialStep {
    void Start() override {
        Complete();
        Battle().LoadMenu();
    }
};

} // namespace

void MonolithBattleTutorial::OnStart() {
    BattleTutorialSequence::OnStart();
    Controls().LockSettingsButton();
    // The button that ends the turn appears before the dice are gathered and the first hint shows.
    Controls().LockBottomPanel();
    // Without this the battle could leave by itself after the winning blow, before the last hint
    // is confirmed.
    Battle().SetAutoExitEnabled(false);
    Battle().SetRerollsEnabled(false);
    Battle().SetSacrificingEnabled(false);
}

// Three dice are thrown in the first turn: two are used, and the third is the one that
// SacrificeDieStep finds still usable. RerollStep fakes side 2 only when it starts, after the
// throw of 1, 6 and 5 has been made.
StepList MonolithBattleTutorial::CreateSteps() {
    return {
        SetUpFakeThrowForEnemies({1}),
        SetUpFakeThrowForPlayer({1, 6, 5}),
        Step<WaitForPlayerActionsStep>(interceptor),
        Step<IncomingDamageExplanationStep>(),
        Step<RerollStep>(BitingShieldID, /*rolledSide=*/2, "tutorial_combat_04"),
        CreateStepUseDieOnEnemy(PurpleDieID, "tutorial_combat_05"),
        CreateStepUseDieOnSelf(BitingShieldID),
        Step<TutorialHintStep>("tutorial_combat_06", HintPlace::Top, /*showBlend=*/true),
        Step<StaminaExplanationStep>(),
        Step<SacrificeDieStep>("tutorial_combat_08"),
        Step<EndTurnStep>(),

        SetUpFakeThrowForEnemies({2}),
        SetUpFakeThrowForPlayer({5, 4, 2}),
        Step<LockPanelOnTurnStart>(),
        Step<WaitForPlayerActionsStep>(interceptor),
        Step<OpenSpellBookStep>(),
        Step<UseSpellStep>(),
        CreateStepUseDieOnSelf(PurpleDieID, "tutorial_combat_11"),
        CreateStepUseDieOnEnemy(BitingShieldID),
        Step<TutorialHintStep>("tutorial_combat_12", HintPlace::Top, /*showBlend=*/true),
        Step<EndGameStep>(),
    };
}

} // namespace Kestrun
