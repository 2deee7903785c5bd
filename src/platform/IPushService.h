#pragma once

#include "engine/events/Event.h"

#include <functional>
#include <map>
#include <string>

namespace Platform {

struct PushMessage {
    std::string messageId;
    std::map<std::string, std::string> data;
    /// It came because the player opened its notification.
    bool notificationOpened = false;
};

/// Delivers push messages, on the main thread.
class IPushService {
public:
    virtual ~IPushService() = default;

    /// Nothing is delivered before this has answered true.
    virtual void CheckDependencies(std::function<void(bool available)> done) = 0;

    /// The token addresses this device, so it is never logged.
    Engine::Event<const std::string&> OnToken;
    Engine::Event<const PushMessage&> OnMessage;
};

} // namespace Platform
