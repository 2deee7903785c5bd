/*
 * Builds the walk to level 1 as a static list, so that another sequence can take the same steps
 * into its own list and extend it.
 */
#include "tutorial/menu/sequences/GoToEqSelectionSequence.h"

#include "tutorial/framework/SendEventAnalyticsStep.h"

namespace Kestrun {

using namespace Tutorial;

StepList GoToEqSelectionSequence::WalkToLevelOne() {
    return {
        Step<GoToLevelSelectionTutorialStep>("tutorial_map_01"),
        Report("onboarding_tutorial_destination1"),
        Step<SelectLevelStep>(1),
        Report("onboarding_tutorial_destination2"),
        Step<BattleButtonStep>(),
    };
}

} // namespace Kestrun
