#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace Engine {

/// One listener of one event. The event owns it.
struct ListenerLink {
    bool connected = true;
};

/// Keeps a listener subscribed. It may outlive the event.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<ListenerLink> link) : link(std::move(link)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            link = std::move(other.link);
        }
        return *this;
    }
    ~Subscription() { Reset(); }

    /// Unsubscribes. A listener may do that to itself while it runs.
    void Reset() {
        if (const auto listener = std::exchange(link, {}).lock())
            listener->connected = false;
    }

    explicit operator bool() const {
        const auto listener = link.lock();
        return listener && listener->connected;
    }

private:
    std::weak_ptr<ListenerLink> link;
};

/// Subscriptions that end together.
class Subscriptions {
public:
    void operator+=(Subscription subscription) {
        if (!holdsFirst) {
            first = std::move(subscription);
            holdsFirst = true;
        } else {
            more.push_back(std::move(subscription));
        }
    }
    void Clear() {
        if (holdsFirst)
            Drop();
    }
    bool IsEmpty() const { return !holdsFirst; }

private:
    /// Out of line, so that enabling a component, which shares a function with switching it off, stays short.
    void Drop();

    // Most hold one token, which is kept without a list. Whether there is one comes first: a component's own come
    // right after its flags, so that switching off one that holds none mostly reads nothing more of it.
    bool holdsFirst = false;
    Subscription first;
    std::vector<Subscription> more;
};

} // namespace Engine
