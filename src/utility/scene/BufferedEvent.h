#pragma once

#include "utility/logs/LogHandler.h"

#include <functional>
#include <string>

namespace Utility::Core {

/// Turns any number of requests into one call at the next update. It is enabled only while a call is pending.
class BufferedEvent : public Component {
public:
    static BufferedEvent& Create(Node& parent, const std::string& name, std::function<void()> eventDelegate);

    void ScheduleCall() { SetEnabled(true); }

private:
    void OnUpdate() override;

    Ref<Logs::LogHandler> logHandler;
    std::function<void()> eventDelegate;
};

} // namespace Utility::Core
