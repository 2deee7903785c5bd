/*
 * Gives battle scripts their own interceptor and ready-made steps: fixed throws for either side,
 * and the use of one die on the hero or the first enemy. The script and the battle share the
 * interceptor, so a hook filled through the script's pointer is the one the battle runs.
 */
#include "tutorial/battle/BattleTutorialSequence.h"

#include "battle/GameplayController.h"
#include "battle/GameplayCore.h"
#include "battle/dice/EnemyDiceController.h"
#include "battle/dice/HeroDiceController.h"
#include "tutorial/battle/BattleParts.h"
#include "tutorial/battle/steps/MoveSteps.h"
#include "tutorial/battle/steps/TurnSteps.h"

namespace Kestrun::Tutorial {

using namespace BattleParts;

void BattleTutorialSequence::OnStart() {
    // A new object at each start, so no hook of an earlier script carries over.
    interceptor = std::make_shared<DefaultActionsPhaseInterceptor>();
    Gameplay::GameplayCore::Instance()->SetActionsPhaseInterceptor(interceptor);
}

BattleTutorialSequence::StepPtr BattleTutorialSequence::SetUpFakeThrowForEnemies(std::vector<int> sides) {
    // The dice controller is read while the step is being made, so the battle must exist by then.
    return Step<SetUpFakeThrow>(Battle().enemyDiceController, std::move(sides));
}

BattleTutorialSequence::StepPtr BattleTutorialSequence::SetUpFakeThrowForPlayer(std::vector<int> sides) {
    return Step<SetUpFakeThrow>(Battle().heroDiceController, std::move(sides));
}

BattleTutorialSequence::StepPtr BattleTutorialSequence::CreateStepUseDieOnSelf(int dieID, std::string textID) {
    // HeroView is passed as a function and not called here. The hint goes to the top, away from
    // the hero's card.
    return Step<UseDieStep>(dieID, HeroView, std::move(textID), HintOptions{.place = HintPlace::Top});
}

BattleTutorialSequence::StepPtr BattleTutorialSequence::CreateStepUseDieOnEnemy(int dieID, std::string textID,
                                                                                std::vector<std::string> params) {
    // Calling EnemyView here would throw while a script is being built, as no enemy is there yet.
    return Step<UseDieStep>(dieID, EnemyView, std::move(textID),
                            HintOptions{.place = HintPlace::Bottom, .params = std::move(params)});
}

} // namespace Kestrun::Tutorial
