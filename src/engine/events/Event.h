#pragma once

#include "engine/events/Subscription.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

/// The part of `Event` that does not depend on its arguments.
class EventBase {
public:
    EventBase() = default;
    /// Moving an event takes its listeners along, and their tokens stay good.
    EventBase(EventBase&&) noexcept = default;
    EventBase& operator=(EventBase&&) noexcept = default;
    ~EventBase() = default;

    bool HasListeners() const;
    /// Removes every listener, also from a dispatch that is running.
    void Clear();

protected:
    using Links = std::vector<std::shared_ptr<ListenerLink>>;

    void Add(std::shared_ptr<ListenerLink> link);

    /// A dispatch shares this list instead of copying it; `Add` copies it when it is shared.
    std::shared_ptr<Links> links;
};

/// A multicast callback. Listeners run in the order they subscribed, over a snapshot: one added during a dispatch
/// is not called by it, one removed is not called any more. A listener may destroy the event that is calling it.
template <class... Args>
class Event final : public EventBase {
public:
    using Listener = std::function<void(Args...)>;

    Subscription Subscribe(Listener listener) { return Subscription(Connect(std::move(listener))); }

    /// Subscribes without a token, for a listener that is good for as long as the event lives.
    void AddListener(Listener listener) { Connect(std::move(listener)); }

    void Raise(Args... args) const {
        const auto snapshot = links;
        if (!snapshot)
            return;
        for (const auto& link : *snapshot) {
            if (link->connected)
                static_cast<const Link&>(*link).listener(args...);
        }
    }

private:
    struct Link : ListenerLink {
        Listener listener;
    };

    std::weak_ptr<ListenerLink> Connect(Listener listener) {
        auto link = std::make_shared<Link>();
        link->listener = std::move(listener);
        Add(link);
        return link;
    }
};

} // namespace Engine
