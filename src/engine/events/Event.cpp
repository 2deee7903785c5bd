/*
 * Stores an event's listeners and ends them through their `connected` flag, which a running
 * dispatch checks before each call. Links disconnected by their tokens stay stored until the next
 * `Add` sweeps them out.
 */
#include "engine/events/Event.h"

#include <algorithm>

namespace Engine {
namespace {

/// Room for a list's first few listeners, so that it is not grown again as they come.
constexpr std::size_t FirstRoom = 4;

} // namespace

bool EventBase::HasListeners() const {
    if (only)
        return only->connected;
    return links && std::ranges::any_of(*links, &ListenerLink::connected);
}

void EventBase::Clear() {
    if (const auto cleared = std::exchange(only, nullptr))
        cleared->connected = false;
    if (const auto cleared = std::exchange(links, nullptr)) {
        for (const auto& link : *cleared)
            link->connected = false;
    }
}

void EventBase::Add(std::shared_ptr<ListenerLink> link) {
    if (only && !only->connected)
        only = nullptr;
    if (links) {
        // A dispatch is going through this list, so it keeps the old one and the change goes into
        // a copy.
        if (links.use_count() > 1)
            links = std::make_shared<Links>(*links);
        std::erase_if(*links, [](const auto& other) { return !other->connected; });
    }
    if (!only && (!links || links->empty())) {
        only = std::move(link);
        return;
    }
    if (!links) {
        links = std::make_shared<Links>();
        links->reserve(FirstRoom);
    }
    // The earlier listener goes in first, which keeps the order of subscribing.
    if (only)
        links->push_back(std::exchange(only, nullptr));
    links->push_back(std::move(link));
}

} // namespace Engine
