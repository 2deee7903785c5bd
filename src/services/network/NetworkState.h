#pragma once

#include "utility/Prelude.h"

#include <memory>

namespace Havlo::Networking {

/// A source of whether the device is online.
class INetworkStateBroadcaster {
public:
    virtual ~INetworkStateBroadcaster() = default;

    virtual bool IsConnected() const = 0;

    Event<bool> StateChanged;
};

/// The source that asks the system, through its connectivity bridge.
class NativeNetworkStateBroadcaster final : public INetworkStateBroadcaster {
public:
    NativeNetworkStateBroadcaster();

    bool IsConnected() const override;

private:
    Subscriptions subscriptions;
};

/// Whether the device is online, from a source that can be replaced.
namespace NetworkState {

/// The native one until another is set. Listeners stay with the source that they subscribed to.
const std::shared_ptr<INetworkStateBroadcaster>& Broadcaster();
void SetBroadcaster(std::shared_ptr<INetworkStateBroadcaster> source);

inline bool IsConnected() {
    return Broadcaster()->IsConnected();
}

inline Event<bool>& StateChanged() {
    return Broadcaster()->StateChanged;
}

} // namespace NetworkState
} // namespace Havlo::Networking
