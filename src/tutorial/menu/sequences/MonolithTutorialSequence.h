#pragma once

#include "tutorial/menu/steps/MenuTutorialSequence.h"

namespace Kestrun {

/// From the world page to the equipment screen of level 1.
class GoToEqSelectionSequence final : public Tutorial::MenuTutorialSequence {
    Tutorial::StepList CreateSteps() override;
};

/// Teaches everything at once, on the way into level 1 and in its battle.
class MonolithTutorialSequence final : public Tutorial::TutorialSequence {
    class WaitForEqSelectionReady;

    void OnStart() override;
    Tutorial::StepList CreateSteps() override;
};

} // namespace Kestrun
