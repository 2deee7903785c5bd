/*
 * Takes over the shared walk to level 1 and adds one last report after the battle button's step.
 * Its start tells the menu to skip the default start and unlocks the first hero.
 */
#include "tutorial/menu/sequences/LaunchGameTutorialSequence.h"

#include "tutorial/TutorialGifts.h"
#include "tutorial/framework/SendEventAnalyticsStep.h"
#include "tutorial/menu/sequences/GoToEqSelectionSequence.h"
#include "ui/menu/MenuController.h"

namespace Kestrun::Tutorial {

void LaunchGameTutorialSequence::OnStart() {
    MenuController::Instance()->SetSkipDefaultStart(true);
    TutorialGifts::UnlockFirstHero();
}

StepList LaunchGameTutorialSequence::CreateSteps() {
    StepList steps = GoToEqSelectionSequence::WalkToLevelOne();
    steps.push_back(Report("onboarding_tutorial_1stage1"));
    return steps;
}

} // namespace Kestrun::Tutorial
