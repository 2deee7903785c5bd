#pragma once

#include "tutorial/framework/TutorialSequence.h"

namespace Kestrun {

/// The last lesson: the equipment screen, and then a battle that teaches stamina with the dice picked there.
class EqStaminaTutorialSequence final : public Tutorial::TutorialSequence {
    Tutorial::StepList CreateSteps() override;
};

} // namespace Kestrun
