#pragma once

#include "platform/IPushService.h"
#include "utility/Prelude.h"

#include <string>

namespace Havlo::CloudMessaging {

struct DeepLinkArgs {
    std::string sceneName;
    Platform::PushMessage message;
};

namespace DeepLink {

/// Raised when the player opens a notification that names a scene.
Event<const DeepLinkArgs&>& RequestReceived();

} // namespace DeepLink
} // namespace Havlo::CloudMessaging
