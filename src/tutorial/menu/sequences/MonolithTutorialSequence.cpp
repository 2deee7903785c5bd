#include "tutorial/menu/sequences/MonolithTutorialSequence.h"

#include "core/GameEvents.h"
#include "tutorial/TutorialConst.h"
#include "tutorial/TutorialGifts.h"
#include "tutorial/battle/scripts/MonolithBattleTutorial.h"
#include "tutorial/framework/SendEventAnalyticsStep.h"
#include "tutorial/menu/sequences/EqSelectionTutorial.h"
#include "ui/menu/MenuController.h"

namespace Kestrun {

using namespace Tutorial;

StepList GoToEqSelectionSequence::CreateSteps() {
    return {
        Step<GoToLevelSelectionTutorialStep>("tutorial_map_01"),
        Report("onboarding_tutorial_destination1"),
        Step<SelectLevelStep>(1),
        Report("onboarding_tutorial_destination2"),
        Step<BattleButtonStep>(),
    };
}

class MonolithTutorialSequence::WaitForEqSelectionReady final : public TutorialStep {
    void Start() override { CompleteOn(GameEvents::OnEqSelectionOpened); }
};

void MonolithTutorialSequence::OnStart() {
    MenuController::Instance()->SetSkipDefaultStart(true);
    TutorialGifts::UnlockFirstHero();
}

StepList MonolithTutorialSequence::CreateSteps() {
    return {
        Step<GoToEqSelectionSequence>(),
        Step<WaitForEqSelectionReady>(),
        Step<EqSelectionTutorial>(TutorialConst::BitingShieldID, TutorialConst::BlueDieID, "tutorial_preparation_03"),
        Step<WaitForBattleStart>(),
        Step<MonolithBattleTutorial>(),
    };
}

} // namespace Kestrun
