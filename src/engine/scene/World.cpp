#include "engine/scene/World.h"

#include "engine/app/AppWide.h"
#include "engine/base/Log.h"
#include "engine/scene/Screen.h"

#include <array>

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

    const auto built = std::exchange(heldBack, {});
    for (Component* component : built)
        component->heldBack = false;
    Wake(built);
}

void World::Wake(std::span<Component* const> components) {
    for (Component* component : components)
        component->CreateIfActive();
    for (Component* component : components)
        component->RefreshEnabled();
}

void World::Introduce(Component& component) {
    if (buildDepth == 0) {
        Wake(std::array{&component});
        return;
    }
    component.heldBack = true;
    heldBack.push_back(&component);
}

void World::StartNewComponents() {
    while (!unstarted.empty()) {
        for (const Ref<Component>& component : std::exchange(unstarted, {})) {
            // One that was switched off meanwhile is queued again when it is next enabled.
            if (!component || !component->live || std::exchange(component->started, true))
                continue;
            const Component& each = *component;
            const auto known = unwanted.find(&typeid(each));
            for (UpdateList* list : {&fixedUpdates, &updates, &lateUpdates}) {
                if (known != unwanted.end() && (known->second & list->bit) != 0)
                    component.Get()->*list->wanted = false;
                else
                    list->members.push_back(component);
            }
            Guarded([&] { component->OnStart(); });
        }
    }
}

void World::Run(UpdateList& list) {
    StartNewComponents();
    for (Component* component : list.members) {
        if (component && component->live)
            Guarded([&] { (component->*list.callback)(); });
    }
    std::erase_if(list.members, [&](const Component* component) {
        if (component && component->*list.wanted)
            return false;
        if (component)
            unwanted[&typeid(*component)] |= list.bit;
        return true;
    });
}

void World::DestroyDoomed() {
    // Whatever is about to be drawn has started.
    StartNewComponents();

    while (!doomedComponents.empty() || !doomedNodes.empty() || !graveyard.empty()) {
        for (Component* component : std::exchange(doomedComponents, {})) {
            if (!component)
                continue;
            component->NotifyDestroyed();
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
