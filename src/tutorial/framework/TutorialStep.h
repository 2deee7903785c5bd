#pragma once

#include "utility/Prelude.h"

#include <memory>
#include <utility>
#include <vector>

namespace Kestrun::Tutorial {

/// One thing that a tutorial does on the screen. It calls `Complete` once the player has done what it asks, which may
/// be inside `Start`; it lives on afterwards, until its sequence starts again.
class TutorialStep : public Tracked {
public:
    virtual ~TutorialStep() = default;

    virtual void Start() = 0;
    /// Ends the step's subscriptions, cleans up, and lets the next step start before it returns.
    void Complete();

    Event<> OnCompleted;

protected:
    /// The clean-up.
    virtual void OnComplete() {}

    /// Completes the step when the event is next raised, whatever it carries.
    void CompleteOn(auto& event) {
        subscriptions += event.Subscribe([this](const auto&...) { Complete(); });
    }

    /// Dropped when the step completes.
    Subscriptions subscriptions;
};

using StepList = std::vector<std::shared_ptr<TutorialStep>>;

/// For writing a script as a list: `return {Step<OpenDoorStep>("door_hint"), Step<WaitForMenuStart>()};`
template <std::derived_from<TutorialStep> T, class... Args>
std::shared_ptr<TutorialStep> Step(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

} // namespace Kestrun::Tutorial
