#pragma once

#include "platform/IConnectivityBridge.h"

#include <utility>

namespace Platform {

/// Online until it is told otherwise. A desktop learns the truth from the requests that it makes.
class LocalConnectivityBridge : public IConnectivityBridge {
public:
    bool IsConnected() const override { return connected; }
    void SetDebugMode(bool /*on*/) override {}
    void OnApplicationPause(bool /*paused*/) override {}

    void SetConnected(bool value) {
        if (std::exchange(connected, value) != value)
            OnNetworkStateChange.Raise(value);
    }

private:
    bool connected = true;
};

} // namespace Platform
