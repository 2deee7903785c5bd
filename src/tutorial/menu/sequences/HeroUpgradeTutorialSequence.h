#pragma once

#include "tutorial/menu/steps/MenuTutorialSequence.h"

namespace Kestrun {

/// Has the player spend the silver chest's cards on the first hero's tiers, and then leads into level 2. It ends with
/// that battle's summary, won or lost. Whatever has been done before a restart is left out.
class HeroUpgradeTutorialSequence final : public Tutorial::MenuTutorialSequence {
    class SirRalfButtonStep;
    class UpgradeRowsStep;
    class BackHeroInfoStep;
    class ClearHeroUpgradeTutorialStep;

    void OnStart() override;
    Tutorial::StepList CreateSteps() override;
};

} // namespace Kestrun
