/*
 * Bridges the push service to two events that live as long as the application. The connection is
 * made on first use and checks the service's dependencies before it subscribes to tokens and
 * messages.
 */
#include "services/push/CloudMessaging.h"

namespace Havlo::CloudMessaging {
namespace {

struct Connection {
    Connection() {
        auto& service = Service<Platform::IPushService>();
        // The callback keeps this pointer, so the connection must not move or go away before the
        // check has answered.
        service.CheckDependencies([this, &service](bool available) {
            if (!available) {
                Log::Warning("Havlo CM - Could not resolve all dependencies of the push service");
                return;
            }
            notices += service.OnToken.Subscribe([this](const auto& token) { tokenReceived.Raise(token); });
            notices += service.OnMessage.Subscribe([this](const auto& message) { messageReceived.Raise(message); });
        });
    }

    Event<const Platform::PushMessage&> messageReceived;
    Event<const std::string&> tokenReceived;
    // Declared after the events, so it is destroyed before them and no notice is forwarded to an
    // event that is gone.
    Subscriptions notices;
};

AppWide<Connection> connection;

} // namespace

Event<const Platform::PushMessage&>& CloudMessaging::MessageReceived() {
    return connection->messageReceived;
}

Event<const std::string&>& CloudMessaging::TokenReceived() {
    return connection->tokenReceived;
}

} // namespace Havlo::CloudMessaging
