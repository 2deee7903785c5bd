#pragma once

#include "tutorial/framework/TutorialSequence.h"

namespace Kestrun {

/// Teaches everything at once, on the way into level 1 and in its battle.
class MonolithTutorialSequence final : public Tutorial::TutorialSequence {
    class WaitForEqSelectionReady;

    void OnStart() override;
    Tutorial::StepList CreateSteps() override;
};

} // namespace Kestrun
