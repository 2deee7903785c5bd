#pragma once

#include "tutorial/framework/TutorialStep.h"

#include <string>

namespace Kestrun::Tutorial {

/// Reports how far the player has come, and completes at once. An empty id reports nothing.
class SendEventAnalyticsStep final : public TutorialStep {
public:
    explicit SendEventAnalyticsStep(std::string eventId) : eventId(std::move(eventId)) {}
    void Start() override;

private:
    std::string eventId;
};

/// The step's short name in a script.
inline std::shared_ptr<TutorialStep> Report(std::string eventId) {
    return Step<SendEventAnalyticsStep>(std::move(eventId));
}

} // namespace Kestrun::Tutorial
