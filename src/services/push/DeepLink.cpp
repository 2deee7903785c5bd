/*
 * Filters push messages into deep link requests, passing on the scene name and the whole message.
 * The name is not checked here, so listeners decide which scenes they accept.
 */
#include "services/push/DeepLink.h"

#include "services/push/CloudMessaging.h"
#include "services/push/MessageKey.h"

namespace Havlo::CloudMessaging {
namespace {

struct Requests {
    void OnMessage(const Platform::PushMessage& message) const {
        const auto scene = CloudMessagesExtensions::TryGet(message, BaseCloudMessageKeys::SceneToOpen());
        // A message that merely arrives while the game is running does not change scenes; the
        // player must have opened its notification.
        if (scene && message.notificationOpened)
            received.Raise({*scene, message});
    }

    Event<const DeepLinkArgs&> received;
    // Has to stay below the event: members are initialised in order, and the subscription may
    // raise it.
    Subscription messages =
        CloudMessaging::MessageReceived().Subscribe([this](const auto& message) { OnMessage(message); });
};

AppWide<Requests> requests;

} // namespace

Event<const DeepLinkArgs&>& DeepLink::RequestReceived() {
    return requests->received;
}

} // namespace Havlo::CloudMessaging
