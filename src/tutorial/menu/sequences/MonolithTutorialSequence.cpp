/*
 * Nests the walk to level 1, the equipment lesson and a battle script in one list. A wait stands
 * at each change of screen, so that no part starts before the screen or battle that it works on is
 * there.
 */
#include "tutorial/menu/sequences/MonolithTutorialSequence.h"

#include "core/GameEvents.h"
#include "tutorial/TutorialConst.h"
#include "tutorial/TutorialGifts.h"
#include "tutorial/battle/scripts/MonolithBattleTutorial.h"
#include "tutorial/menu/sequences/EqSelectionTutorial.h"
#include "tutorial/menu/sequences/GoToEqSelectionSequence.h"
#include "ui/menu/MenuController.h"

namespace Kestrun {

using namespace Tutorial;

// The walk ends at the battle button, but the equipment lesson needs its screen open, so this step
// holds the sequence until the event arrives.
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
