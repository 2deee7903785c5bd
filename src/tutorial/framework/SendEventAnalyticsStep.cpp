/*
 * Sends one analytics event and completes within Start, so a script never waits on it.
 */
#include "tutorial/framework/SendEventAnalyticsStep.h"

#include "services/analytics/AnalyticsManager.h"

namespace Kestrun::Tutorial {

void SendEventAnalyticsStep::Start() {
    if (!eventId.empty())
        AnalyticsManager::SendEvent(eventId);
    Complete();
}

} // namespace Kestrun::Tutorial
