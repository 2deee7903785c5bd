#pragma once

#include "tutorial/menu/steps/MenuTutorialSequence.h"

namespace Kestrun {

/// From the world page to the equipment screen of level 1.
class GoToEqSelectionSequence final : public Tutorial::MenuTutorialSequence {
public:
    /// Opens the world page, selects level 1 and presses its battle button, reporting each destination on the way.
    static Tutorial::StepList WalkToLevelOne();

private:
    Tutorial::StepList CreateSteps() override { return WalkToLevelOne(); }
};

} // namespace Kestrun
