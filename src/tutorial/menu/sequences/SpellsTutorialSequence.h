#pragma once

#include "tutorial/framework/TutorialSequence.h"

namespace Kestrun {

/// Points out the reward for a first win on the open summary, even after a defeat.
class SecondBattleSummaryTutorial final : public Tutorial::TutorialSequence {
    class ShowRewardStep;

    Tutorial::StepList CreateSteps() override;
};

/// Waits on the map for the battle that teaches spells, and ends on its summary.
class SpellsTutorialSequence final : public Tutorial::TutorialSequence {
    Tutorial::StepList CreateSteps() override;
};

} // namespace Kestrun
