#pragma once

#include "core/Manager.h"
#include "services/push/CloudMessaging.h"

namespace Kestrun {

/// Connects the game to the push service. The game has no use for the token.
class CloudMessagingManager final : public Core::Manager<CloudMessagingManager> {
public:
    void Init() override {
        Manager::Init();
        lifetimeSubscriptions += Havlo::CloudMessaging::CloudMessaging::MessageReceived().Subscribe(
            [this](const Platform::PushMessage& message) { Log("Message received - ID: {}", message.messageId); });
    }
};

} // namespace Kestrun
