#pragma once

#include "tutorial/menu/steps/MenuTutorialSequence.h"

namespace Kestrun::Tutorial {

/// A new player's first walk through the menu: from the world page to the battle button of level 1.
class LaunchGameTutorialSequence final : public MenuTutorialSequence {
    void OnStart() override;
    StepList CreateSteps() override;
};

} // namespace Kestrun::Tutorial
