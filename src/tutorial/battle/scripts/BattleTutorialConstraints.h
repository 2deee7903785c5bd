#pragma once

#include "tutorial/battle/BattleTutorialSequence.h"

#include <functional>

namespace Kestrun {

/// A script without steps, which switches spells and stamina off in the battles that come before their lessons.
class BattleTutorialConstraints final : public Tutorial::BattleTutorialSequence {
public:
    BattleTutorialConstraints(std::function<bool()> spellsUnlocked, std::function<bool()> staminaUnlocked)
        : spellsUnlocked(std::move(spellsUnlocked)), staminaUnlocked(std::move(staminaUnlocked)) {}

private:
    void OnStart() override;
    Tutorial::StepList CreateSteps() override { return {}; }

    std::function<bool()> spellsUnlocked;
    std::function<bool()> staminaUnlocked;
};

} // namespace Kestrun
