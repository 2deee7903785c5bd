#pragma once

#include "engine/events/Event.h"

namespace Platform {

/// The system's knowledge of whether the device is online.
class IConnectivityBridge {
public:
    virtual ~IConnectivityBridge() = default;

    virtual bool IsConnected() const = 0;
    virtual void SetDebugMode(bool on) = 0;
    virtual void OnApplicationPause(bool paused) = 0;

    /// Raised on the main thread: a bridge that hears of changes on another hands them over first.
    Engine::Event<bool> OnNetworkStateChange;
};

} // namespace Platform
