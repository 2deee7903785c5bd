#pragma once

#include "battle/BattleFwd.h"
#include "tutorial/battle/DefaultActionsPhaseInterceptor.h"
#include "tutorial/framework/TutorialStep.h"

#include <memory>
#include <vector>

// The steps that keep a script in time with the battle. The player sees nothing of them.

namespace Kestrun::Tutorial {

/// Forces the next roll of one side: a side from 1 to 6 for each of its dice.
class SetUpFakeThrow final : public TutorialStep {
public:
    SetUpFakeThrow(Ref<GameplayDiceController> dice, std::vector<int> fakeSides)
        : dice(std::move(dice)), fakeSides(std::move(fakeSides)) {}
    void Start() override;

private:
    Ref<GameplayDiceController> dice;
    std::vector<int> fakeSides;
};

/// The base of the steps that act at one of the points at which the player's turn can be held.
class PlayerPhaseTutorialStep : public TutorialStep {
public:
    explicit PlayerPhaseTutorialStep(std::shared_ptr<DefaultActionsPhaseInterceptor> interceptor)
        : actionsPhaseInterceptor(std::move(interceptor)) {}

protected:
    std::shared_ptr<DefaultActionsPhaseInterceptor> actionsPhaseInterceptor;
};

/// Completes when the dice of the next turn lie in the tray, and before the player can touch them.
class WaitForPlayerActionsStep final : public PlayerPhaseTutorialStep {
public:
    using PlayerPhaseTutorialStep::PlayerPhaseTutorialStep;
    void Start() override;

private:
    void OnComplete() override;
    Routine OnActionsStart();
};

/// Locks the bottom panel as the next turn begins, before its buttons appear.
class LockPanelOnTurnStart final : public TutorialStep {
    void Start() override;
    void OnComplete() override;
};

class LockSettingButtonStep final : public TutorialStep {
    void Start() override;
};

/// Lets the player use all dice but one, whichever that is.
class WaitForOneDieLeft final : public TutorialStep {
    void Start() override;
};

/// Completes when the battle is left, won or lost.
class WaitForEndOfBattle final : public TutorialStep {
    void Start() override;
};

} // namespace Kestrun::Tutorial
