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

    // Most events have one listener at most, which is kept here without a list; a second moves both into `links`.
    // While this is set, `links` is empty or null.
    std::shared_ptr<ListenerLink> only;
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
        if (only) {
            // The copy keeps the listener alive if it destroys the event.
            const auto link = only;
            if (link->connected)
                static_cast<const Link&>(*link).listener(args...);
            return;
        }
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
        explicit Link(Listener listener) : listener(std::move(listener)) {}
        Listener listener;
    };

    std::weak_ptr<ListenerLink> Connect(Listener listener) {
        auto link = std::make_shared<Link>(std::move(listener));
        std::weak_ptr<ListenerLink> token = link;
        Add(std::move(link));
        return token;
    }
};

} // namespace Engine
