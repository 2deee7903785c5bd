#include "engine/events/Event.h"

#include <algorithm>

namespace Engine {

bool EventBase::HasListeners() const {
    return links && std::ranges::any_of(*links, &ListenerLink::connected);
}

void EventBase::Clear() {
    if (const auto cleared = std::exchange(links, nullptr)) {
        for (const auto& link : *cleared)
            link->connected = false;
    }
}

void EventBase::Add(std::shared_ptr<ListenerLink> link) {
    if (!links)
        links = std::make_shared<Links>();
    else if (links.use_count() > 1)
        links = std::make_shared<Links>(*links);
    std::erase_if(*links, [](const auto& other) { return !other->connected; });
    links->push_back(std::move(link));
}

} // namespace Engine
