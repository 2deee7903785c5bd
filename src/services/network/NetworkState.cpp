/*
 * Holds the application's one source of connectivity and provides the native one, which sits on
 * the platform's bridge. Pauses of the application flow down to the bridge, and its state changes
 * flow up into StateChanged, where listeners get them.
 */
#include "services/network/NetworkState.h"

#include "core/runners/ApplicationEvents.h"
#include "platform/IConnectivityBridge.h"

namespace Havlo::Networking {
namespace {

AppWide<std::shared_ptr<INetworkStateBroadcaster>> broadcaster;

Platform::IConnectivityBridge& Bridge() {
    return Service<Platform::IConnectivityBridge>();
}

} // namespace

NativeNetworkStateBroadcaster::NativeNetworkStateBroadcaster() {
    // The bridge does not learn of pauses by itself here; they are passed on to it.
    subscriptions +=
        ApplicationEvents::ApplicationPaused().Subscribe([](bool paused) { Bridge().OnApplicationPause(paused); });
    subscriptions += Bridge().OnNetworkStateChange.Subscribe([this](bool connected) { StateChanged.Raise(connected); });
    Bridge().SetDebugMode(true);
}

bool NativeNetworkStateBroadcaster::IsConnected() const {
    return Bridge().IsConnected();
}

const std::shared_ptr<INetworkStateBroadcaster>& NetworkState::Broadcaster() {
    // Creation waits for the first request, so a source set before that keeps the native one from
    // being built. Setting null brings the native one back at the next call.
    if (!*broadcaster)
        *broadcaster = std::make_shared<NativeNetworkStateBroadcaster>();
    // The reference is to the shared slot itself, so it shows a replacement made later; copy the
    // pointer to keep a particular source.
    return *broadcaster;
}

void NetworkState::SetBroadcaster(std::shared_ptr<INetworkStateBroadcaster> source) {
    *broadcaster = std::move(source);
}

} // namespace Havlo::Networking
