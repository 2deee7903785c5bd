#include "tutorial/menu/sequences/LaunchGameTutorialSequence.h"

#include "tutorial/TutorialGifts.h"
#include "tutorial/framework/SendEventAnalyticsStep.h"
#include "ui/menu/MenuController.h"

namespace Kestrun::Tutorial {

void LaunchGameTutorialSequence::OnStart() {
    MenuController::Instance()->SetSkipDefaultStart(true);
    TutorialGifts::UnlockFirstHero();
}

StepList LaunchGameTutorialSequence::CreateSteps() {
    return {
        Step<GoToLevelSelectionTutorialStep>("tutorial_map_01"),
        Report("onboarding_tutorial_destination1"),
        Step<SelectLevelStep>(1),
        Report("onboarding_tutorial_destination2"),
        Step<BattleButtonStep>(),
        Report("onboarding_tutorial_1stage1"),
    };
}

} // namespace Kestrun::Tutorial
