#pragma once

#include "tutorial/framework/TutorialSequence.h"

#include <string>

namespace Kestrun {

/// Teaches the equipment screen, which must be open: the player picks the first hero and two given dice, and starts the
/// battle. It is the only way out, so nothing is unlocked again.
class EqSelectionTutorial final : public Tutorial::TutorialSequence {
public:
    EqSelectionTutorial(int weapon1ID, int weapon2ID, std::string pickWeaponTextID)
        : weapon1ID(weapon1ID), weapon2ID(weapon2ID), pickWeaponTextID(std::move(pickWeaponTextID)) {}

private:
    class Prepare;
    class EqSelectionExplanationStep;
    class WeaponSelectionExplanationStep;
    class SelectWeaponsStep;
    class StartBattleStep;

    void OnStart() override;
    Tutorial::StepList CreateSteps() override;

    int weapon1ID;
    int weapon2ID;
    std::string pickWeaponTextID;
};

} // namespace Kestrun
