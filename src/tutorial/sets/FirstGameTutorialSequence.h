#pragma once

#include "tutorial/framework/TutorialSequence.h"

namespace Kestrun {

/// The first thing that a new player meets: the way to level 1, and its battle.
class FirstGameTutorialSequence final : public Tutorial::TutorialSequence {
    Tutorial::StepList CreateSteps() override;
};

} // namespace Kestrun
