#pragma once

#include "tutorial/framework/Triggers.h"
#include "tutorial/framework/TutorialSequence.h"

#include <memory>
#include <vector>

namespace Kestrun::Tutorial {

class TutorialsCoordinator;

using TriggerList = std::vector<std::shared_ptr<ITrigger>>;

/// Binds a sequence to the triggers that may start it, and to the coordinator that decides whether they do.
class Tutorial {
public:
    Tutorial(TutorialsCoordinator& coordinator, std::unique_ptr<TutorialSequence> sequence, TriggerList triggers);
    Tutorial(const Tutorial&) = delete;
    Tutorial& operator=(const Tutorial&) = delete;

    TutorialSequence& Sequence() const { return *sequence; }

    /// Unless it is one that never ends, a tutorial starts at most once in a run of the game.
    void TryToStart(int skip);
    void RemoveTriggers();

    Event<> OnStarted;
    Event<> OnCompleted;

private:
    TutorialsCoordinator& coordinator;
    std::unique_ptr<TutorialSequence> sequence;
    TriggerList triggers;
};

} // namespace Kestrun::Tutorial
