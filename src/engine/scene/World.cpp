#include "engine/scene/World.h"

#include "engine/app/AppWide.h"
#include "engine/base/Log.h"
#include "engine/scene/Screen.h"

namespace Engine {

World::World()
    : root("World", Anchor::BottomLeft(Screen::Width, Screen::ReferenceHeight)), lasting(root.AddChild("Lasting")) {}

World& World::Current() {
    static AppWide<World> world;
    return *world;
}

void World::Build(const std::function<void()>& builder) {
    ++buildDepth;
    try {
        builder();
    } catch (...) {
        // What was only half wired never wakes.
        if (--buildDepth == 0)
            heldBack.clear();
        throw;
    }
    if (--buildDepth > 0)
        return;

    const std::size_t from = waking.size();
    waking.insert(waking.end(), heldBack.begin(), heldBack.end());
    heldBack.clear();
    for (std::size_t at = from; at < waking.size(); ++at)
        waking[at]->heldBack = false;
    Wake(from);
}

// By index up to where it began, because a callback may switch nodes, which adds to the list and can move it.
template <void (Component::*First)()>
void World::Settle(std::size_t from) {
    const std::size_t to = waking.size();
    for (std::size_t at = from; at < to; ++at)
        (waking[at]->*First)();
    for (std::size_t at = from; at < to; ++at)
        waking[at]->RefreshEnabled(*this);
    waking.resize(from);
}

void World::Wake(std::size_t from) {
    Settle<&Component::CreateIfActive>(from);
}

void World::Sleep(std::size_t from) {
    // Nothing is created on nodes that go out: a callback that brings one back in wakes it itself.
    Settle<&Component::StopAllRoutines>(from);
}

void World::Introduce(Component& component) {
    if (buildDepth == 0) {
        waking.push_back(&component);
        Wake(waking.size() - 1);
        return;
    }
    component.heldBack = true;
    heldBack.push_back(&component);
}

void World::Enqueue(Component& component) {
    component.queued = true;
    component.queuedAt = static_cast<std::uint32_t>(unstarted.size());
    unstarted.push_back(&component);
}

void World::Unqueue(Component& component) {
    component.queued = false;
    unstarted[component.queuedAt] = nullptr;
}

void World::StartNewComponents() {
    // By index, because an `OnStart` may enable more, which join the end of the queue and start in this pass too.
    for (std::size_t index = 0; index < unstarted.size(); ++index) { // NOLINT(modernize-loop-convert)
        Component* component = std::exchange(unstarted[index], nullptr);
        if (!component)
            continue;
        component->queued = false;
        // One that was switched off meanwhile is queued again when it is next enabled.
        if (!component->live)
            continue;
        component->started = true;
        const std::uint8_t known = Unwanted(component->classNumber);
        for (UpdateList* list : {&fixedUpdates, &updates, &lateUpdates}) {
            if ((known & list->bit) != 0)
                component->*list->wanted = false;
            else
                list->members.emplace_back(*component);
        }
        if ((known & StartBit) != 0)
            continue;
        Guarded([&] { component->OnStart(); });
        if (!component->wantsStart)
            Learn(component->classNumber, StartBit);
    }
    unstarted.clear();
}

void World::Learn(std::uint32_t classNumber, std::uint8_t bit) {
    if (classNumber >= unwanted.size())
        unwanted.resize(classNumber + 1);
    unwanted[classNumber] |= bit;
}

void World::Run(UpdateList& list) {
    StartNewComponents();
    // In one pass, so that each is read once: a member is called, then kept or dropped, and those kept close up. One
    // that a later callback destroys reads as none, and goes in the next frame.
    auto kept = list.members.begin();
    for (auto& member : list.members) {
        Component* component = member;
        if (component && component->live)
            Guarded([&] { (component->*list.callback)(); });
        if (!member)
            continue;
        if (component->*list.wanted) {
            if (&*kept != &member)
                *kept = std::move(member);
            ++kept;
        } else {
            Learn(component->classNumber, list.bit);
        }
    }
    list.members.erase(kept, list.members.end());
}

void World::DestroyDoomed() {
    // Whatever is about to be drawn has started.
    StartNewComponents();

    while (!doomedComponents.empty() || !doomedNodes.empty() || !graveyard.empty()) {
        for (Component* component : std::exchange(doomedComponents, {})) {
            if (!component)
                continue;
            component->NotifyDestroyed(*this);
            component->Release();
            std::erase_if(component->node->components, [&](const auto& other) { return other.get() == component; });
        }
        for (Node* node : std::exchange(doomedNodes, {})) {
            if (node)
                node->DestroyImmediately();
        }
        std::exchange(graveyard, {}).clear();
    }
}

void World::DestroyEverything() {
    // Scenes go first, so that they can still reach the lasting managers.
    while (root.ChildCount() > 1)
        root.Child(root.ChildCount() - 1).DestroyImmediately();
    while (lasting.ChildCount() > 0)
        lasting.Child(lasting.ChildCount() - 1).DestroyImmediately();
    DestroyDoomed();
}

} // namespace Engine
