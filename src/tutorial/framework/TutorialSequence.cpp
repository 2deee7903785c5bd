/*
 * Each step's completion loads the next, so `nextStep` stands one past the step that is running,
 * and a sequence ends when it reaches the size of the list. `Start` builds and trims the list
 * before the first load.
 */
#include "tutorial/framework/TutorialSequence.h"

#include "core/GameEvents.h"

#include <algorithm>
#include <exception>

namespace Kestrun::Tutorial {

void TutorialSequence::WaitForBattleStart::Start() {
    CompleteOn(GameEvents::OnGameplayReady);
}

void TutorialSequence::WaitForMenuStart::Start() {
    CompleteOn(GameEvents::OnMenuControllerStartBegin);
}

void TutorialSequence::WaitForSummaryReady::Start() {
    CompleteOn(GameEvents::OnSummaryOpened);
}

void TutorialSequence::Start() {
    OnStart();
    steps = CreateSteps();
    // The clamp keeps the erased range inside the list: of 5 steps, a skip of 8 drops all 5 and a
    // skip of -1 drops none.
    steps.erase(steps.begin(), steps.begin() + std::clamp(skip, 0, static_cast<int>(steps.size())));
    nextStep = 0;
    OnStarted.Raise();
    LoadNextStep();
}

void TutorialSequence::LoadNextStep() {
    currentStepCompleted.Reset();
    if (nextStep == steps.size()) {
        Complete();
        OnSequenceCompleted.Raise();
        return;
    }

    const std::shared_ptr<TutorialStep> step = steps[nextStep++];
    // Subscribed before the step starts, since a step may complete inside `Start` and its event
    // would then be missed. `nextStep` has already moved on for the same reason.
    currentStepCompleted = step->OnCompleted.Subscribe([this] { LoadNextStep(); });
    // Steps start inside the events of the menu and the battle, which must run to their end whatever a step lacks.
    try {
        step->Start();
    } catch (const std::exception& error) {
        Log::Error("A tutorial step could not start: {}", error.what());
    }
}

} // namespace Kestrun::Tutorial
