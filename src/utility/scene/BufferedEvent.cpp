/*
 * Runs a delegate once for all the requests made since the last run: `ScheduleCall` enables the
 * component, and `OnUpdate` calls the delegate and disables it again.
 */
#include "utility/scene/BufferedEvent.h"

#include "utility/logs/LogManager.h"
#include "utility/scene/CreationHelper.h"

namespace Utility::Core {

BufferedEvent& BufferedEvent::Create(Node& parent, const std::string& name, std::function<void()> eventDelegate) {
    auto& event = CreationHelper::SpawnScriptInstance<BufferedEvent>(parent, name);
    event.eventDelegate = std::move(eventDelegate);
    // Otherwise the first update would run the delegate without a request.
    event.SetEnabled(false);
    event.logHandler = Logs::LogManager::Instance()->Get("BufferedEvent:" + name);
    return event;
}

void BufferedEvent::OnUpdate() {
    logHandler->Log("Invoking event");
    if (eventDelegate)
        eventDelegate();
    SetEnabled(false);
}

} // namespace Utility::Core
