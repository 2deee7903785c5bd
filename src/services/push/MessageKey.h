#pragma once

#include "platform/IPushService.h"

#include <optional>
#include <string>
#include <string_view>

namespace Havlo::CloudMessaging {

/// Names a value in the data of push messages.
class MessageKey {
public:
    MessageKey(std::string name, std::string description)
        : name(std::move(name)), description(std::move(description)) {}
    virtual ~MessageKey() = default;

    std::string name;
    std::string description;
};

/// A key that knows how to read its value.
template <class T>
class MessageKeyOf : public MessageKey {
public:
    using MessageKey::MessageKey;

    virtual std::optional<T> TryDeserializeValue(std::string_view messageValue) const = 0;
};

class StringMessageKey final : public MessageKeyOf<std::string> {
public:
    using MessageKeyOf::MessageKeyOf;

    std::optional<std::string> TryDeserializeValue(std::string_view messageValue) const override {
        return std::string(messageValue);
    }
};

namespace BaseCloudMessageKeys {

inline StringMessageKey SceneToOpen() {
    return {"SceneToOpen", "Name of the scene that the app should transition to after clicking on the notification."};
}

} // namespace BaseCloudMessageKeys

namespace CloudMessagesExtensions {

/// None when the message lacks the key, or its value cannot be read.
template <class T>
std::optional<T> TryGet(const Platform::PushMessage& message, const MessageKeyOf<T>& key) {
    const auto entry = message.data.find(key.name);
    return entry != message.data.end() ? key.TryDeserializeValue(entry->second) : std::nullopt;
}

} // namespace CloudMessagesExtensions
} // namespace Havlo::CloudMessaging
