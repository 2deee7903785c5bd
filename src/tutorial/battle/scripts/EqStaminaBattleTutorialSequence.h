#pragma once

#include "tutorial/battle/BattleTutorialSequence.h"

namespace Kestrun {

/// Two dice that work together, the stamina that they cost, and a sacrifice to win it back.
class EqStaminaBattleTutorialSequence final : public Tutorial::BattleTutorialSequence {
public:
    /// The last hint, after which the player plays on alone.
    class LastStep;

private:
    void OnStart() override;
    Tutorial::StepList CreateSteps() override;
};

} // namespace Kestrun
