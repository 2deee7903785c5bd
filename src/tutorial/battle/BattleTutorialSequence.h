#pragma once

#include "tutorial/battle/DefaultActionsPhaseInterceptor.h"
#include "tutorial/framework/TutorialSequence.h"

#include <memory>
#include <string>
#include <vector>

namespace Kestrun::Tutorial {

/// The base of the scripts that run inside a battle, from the moment it is ready. A script has no way out: the content
/// must keep its battle from ending early, and its forced sides must allow the moves that it asks for.
class BattleTutorialSequence : public TutorialSequence {
protected:
    using StepPtr = std::shared_ptr<TutorialStep>;

    /// Takes the battle's interceptor from whichever script started before. An override calls this first.
    void OnStart() override;

    static StepPtr SetUpFakeThrowForEnemies(std::vector<int> sides);
    static StepPtr SetUpFakeThrowForPlayer(std::vector<int> sides);
    static StepPtr CreateStepUseDieOnSelf(int dieID, std::string textID = {});
    static StepPtr CreateStepUseDieOnEnemy(int dieID, std::string textID = {}, std::vector<std::string> params = {});

    std::shared_ptr<DefaultActionsPhaseInterceptor> interceptor;
};

} // namespace Kestrun::Tutorial
