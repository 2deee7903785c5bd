#pragma once

#include "tutorial/battle/BattleTutorialSequence.h"

namespace Kestrun {

/// A free first turn, in which the enemy raises a shield, and then the spell that shatters it.
class SpellsBattleTutorialSequence final : public Tutorial::BattleTutorialSequence {
    void OnStart() override;
    Tutorial::StepList CreateSteps() override;
};

} // namespace Kestrun
