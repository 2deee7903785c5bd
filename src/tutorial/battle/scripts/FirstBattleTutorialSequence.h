#pragma once

#include "tutorial/battle/BattleTutorialSequence.h"

namespace Kestrun::Tutorial {

/// The first battle, without stamina or spells: the coming blow, a guard, an attack, the end of a turn and a reroll.
class FirstBattleTutorialSequence final : public BattleTutorialSequence {
public:
    /// The last hint, after which the player plays on alone.
    class LastStep;

private:
    void OnStart() override;
    StepList CreateSteps() override;
};

} // namespace Kestrun::Tutorial
