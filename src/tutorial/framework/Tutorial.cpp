/*
 * Starts a sequence when one of its triggers fires and the coordinator agrees. The constructor
 * wires both ends: triggers lead to TryToStart, and the sequence's completion is passed on as
 * OnCompleted.
 */
#include "tutorial/framework/Tutorial.h"

#include "tutorial/framework/TutorialsCoordinator.h"

#include <exception>

namespace Kestrun::Tutorial {

Tutorial::Tutorial(TutorialsCoordinator& coordinator, std::unique_ptr<TutorialSequence> sequence, TriggerList triggers)
    : coordinator(coordinator), sequence(std::move(sequence)), triggers(std::move(triggers)) {
    // The parameters share the members' names and have been moved from, so this-> is needed to
    // reach the members.
    this->sequence->OnSequenceCompleted.AddListener([this] { OnCompleted.Raise(); });
    for (const auto& trigger : this->triggers)
        trigger->Register([this](int skip) { TryToStart(skip); });
}

void Tutorial::TryToStart(int skip) {
    if (!coordinator.ShouldStart(*this))
        return;

    OnStarted.Raise();
    // The skip count has to be set before Start, which is where the sequence begins.
    sequence->SetSkip(skip);
    // A failed start is logged and goes no further, and the triggers are still removed below, so
    // it is not tried again unless the tutorial is one that never ends.
    try {
        sequence->Start();
    } catch (const std::exception& error) {
        Log::Error("The tutorial {} could not start: {}", coordinator.DataOf(*this).tutorialID, error.what());
    }
    if (!coordinator.DataOf(*this).doNotEndDuringTutorial)
        RemoveTriggers();
}

// The triggers themselves stay, since one of them may be calling.
void Tutorial::RemoveTriggers() {
    for (const auto& trigger : triggers)
        trigger->UnRegister();
}

} // namespace Kestrun::Tutorial
