#pragma once

#include "tutorial/menu/steps/MenuTutorialSequence.h"

namespace Kestrun::Tutorial {

/// Teaches the dice page: the player forges the first hero's die with the gold chest's shards, and is given two of its
/// sides. Whatever has been done before a restart is left out.
class DiceUpgradeTutorialSequence final : public MenuTutorialSequence {
    class PickDiceStep;
    class LevelUpWeaponStep;
    class UpgradeDiceSideStep;

    void OnStart() override { LockBarsExcept(MenuScreenType::DICE); }
    StepList CreateSteps() override;
    void OnComplete() override { ReleaseMenu(); }
};

} // namespace Kestrun::Tutorial
