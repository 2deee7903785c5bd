#pragma once

#include "platform/IPushService.h"
#include "utility/Prelude.h"

namespace Havlo::CloudMessaging {

/// The notices of the push service. The first use of either connects to it; if that fails, none ever comes.
class CloudMessaging {
public:
    static Event<const Platform::PushMessage&>& MessageReceived();
    static Event<const std::string&>& TokenReceived();
};

} // namespace Havlo::CloudMessaging
