/*
 * Chains the equipment lesson and the stamina battle, with a wait between them so that the
 * battle's script does not begin before its battle has started.
 */
#include "tutorial/menu/sequences/EqStaminaTutorialSequence.h"

#include "tutorial/TutorialConst.h"
#include "tutorial/battle/scripts/EqStaminaBattleTutorialSequence.h"
#include "tutorial/menu/sequences/EqSelectionTutorial.h"

namespace Kestrun {

using namespace Tutorial;

StepList EqStaminaTutorialSequence::CreateSteps() {
    return {
        Step<EqSelectionTutorial>(TutorialConst::BitingShieldID, TutorialConst::BlueDieID, "tutorial_preparation_03_b"),
        Step<WaitForBattleStart>(),
        Step<EqStaminaBattleTutorialSequence>(),
    };
}

} // namespace Kestrun
