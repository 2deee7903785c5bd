#pragma once

#include "tutorial/battle/steps/TurnSteps.h"
#include "tutorial/framework/Hints.h"

#include <string>

// The steps that explain something, and complete when the player confirms their hint.

namespace Kestrun::Tutorial {

class TutorialHintStep final : public TutorialStep {
public:
    TutorialHintStep(std::string textID, HintPlace place, bool showBlend)
        : textID(std::move(textID)), place(place), showBlend(showBlend) {}
    void Start() override;

private:
    std::string textID;
    HintPlace place;
    bool showBlend;
};

/// Holds the next turn, before its roll.
class TurnsExplanationStep final : public PlayerPhaseTutorialStep {
public:
    using PlayerPhaseTutorialStep::PlayerPhaseTutorialStep;
    void Start() override;

private:
    void OnComplete() override;
    Routine HoldTurn();

    bool confirmed = false;
};

class IncomingDamageExplanationStep final : public TutorialStep {
    void Start() override;
};

/// Leaves the dice blocked.
class StaminaExplanationStep final : public TutorialStep {
    void Start() override;
};

/// Explains mana, and then frees the panel and the dice.
class SpellUsedStep final : public TutorialStep {
    void Start() override;
    void OnComplete() override;
};

} // namespace Kestrun::Tutorial
