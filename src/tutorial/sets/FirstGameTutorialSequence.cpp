/*
 * Chains the launch lesson and the first battle's lesson into one sequence, with a wait between
 * them so that the battle's steps do not begin in the menu.
 */
#include "tutorial/sets/FirstGameTutorialSequence.h"

#include "tutorial/battle/scripts/FirstBattleTutorialSequence.h"
#include "tutorial/framework/SendEventAnalyticsStep.h"
#include "tutorial/menu/sequences/LaunchGameTutorialSequence.h"

namespace Kestrun {

using namespace Tutorial;

StepList FirstGameTutorialSequence::CreateSteps() {
    return {
        Report("tutorial_start"),
        Step<LaunchGameTutorialSequence>(),
        Step<WaitForBattleStart>(),
        Step<FirstBattleTutorialSequence>(),
    };
}

} // namespace Kestrun
