#pragma once

#include "tutorial/battle/BattleTutorialSequence.h"

namespace Kestrun {

/// Everything about a battle in two scripted turns. The script itself leaves the battle, after the blow that wins it.
class MonolithBattleTutorial final : public Tutorial::BattleTutorialSequence {
    void OnStart() override;
    Tutorial::StepList CreateSteps() override;
};

} // namespace Kestrun
