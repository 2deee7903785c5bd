#pragma once

#include "tutorial/framework/TutorialStep.h"

#include <cstddef>

namespace Kestrun::Tutorial {

/// A step that runs other steps one after the other, so sequences nest. If a step throws as it starts, the error is
/// logged and the sequence stops there.
class TutorialSequence : public TutorialStep {
public:
    /// These three span the scene change that lies before their event.
    class WaitForBattleStart final : public TutorialStep {
        void Start() override;
    };
    class WaitForMenuStart final : public TutorialStep {
        void Start() override;
    };
    class WaitForSummaryReady final : public TutorialStep {
        void Start() override;
    };

    /// Runs `OnStart`, builds the steps anew and starts the first. Without steps it completes at once.
    void Start() override;

    const StepList& Steps() const { return steps; }
    /// How many leading steps are dropped at the start.
    int Skip() const { return skip; }
    void SetSkip(int count) { skip = count; }

    /// The steps are built, and none has started.
    Event<> OnStarted;
    /// Raised after `OnCompleted`, on which a parent sequence advances. The tutorial completes on this one.
    Event<> OnSequenceCompleted;

protected:
    virtual StepList CreateSteps() = 0;
    /// For changing the game before the steps are built.
    virtual void OnStart() {}

private:
    void LoadNextStep();

    StepList steps;
    int skip = 0;
    std::size_t nextStep = 0;
    Subscription currentStepCompleted;
};

} // namespace Kestrun::Tutorial
