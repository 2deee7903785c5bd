#pragma once

#include "tutorial/battle/BattleTutorialSequence.h"

namespace Kestrun::Tutorial {

/// The first battle, without stamina or spells: the coming blow, a guard, an attack, the end of a turn and a reroll.
class FirstBattleTutorialSequence final : public BattleTutorialSequence {
    void OnStart() override;
    StepList CreateSteps() override;
};

} // namespace Kestrun::Tutorial
