#pragma once

#include "engine/scene/Node.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

/// The root of the scene graph, and the keeper of its components' lifecycle.
class World {
public:
    World();

    static World& Current();

    /// As large as the screen. Its children are `Lasting()` and the loaded scenes.
    Node& Root() { return root; }
    /// The parent of whatever survives scene loads.
    Node& Lasting() { return lasting; }

    /// Runs a builder, and holds back the callbacks of the components that it adds until it has returned.
    void Build(const std::function<void()>& builder);

private:
    friend class Application;
    friend class Component;
    friend class Node;

    /// The started components that override one of the per-frame callbacks.
    struct UpdateList {
        void (Component::*callback)();
        bool Component::* wanted;
        /// Its place in `unwanted`.
        std::uint8_t bit;
        std::vector<Ref<Component>> members;
    };

    /// Its place in `unwanted`, beside those of the lists.
    static constexpr std::uint8_t StartBit = 8;
    /// A class that leaves `OnStart` and the per-frame callbacks to the defaults is started as it is first enabled,
    /// since starting it would do nothing.
    static constexpr std::uint8_t NothingToStart = 1 | 2 | 4 | StartBit;

    /// Brings the components in `waking` from that place on in line with whether their nodes are active, and takes
    /// them off it.
    void Wake(std::size_t from);
    /// The same for components whose nodes have just gone out, which also stop their routines first.
    void Sleep(std::size_t from);
    /// Calls `First` on each of them, and then brings each in line and takes them off.
    template <void (Component::*First)()>
    void Settle(std::size_t from);

    void Introduce(Component& component);
    /// Once, when it is first enabled. Most of a page is of classes that start as they are enabled, so that is the
    /// short way.
    void QueueStart(Component& component) {
        if (Unwanted(component.classNumber) == NothingToStart)
            component.started = true;
        else
            Enqueue(component);
    }
    void Enqueue(Component& component);
    void Unqueue(Component& component);
    void Doom(Node& node) { doomedNodes.emplace_back(node); }
    void Doom(Component& component) { doomedComponents.emplace_back(component); }
    void Bury(std::unique_ptr<Node> node) { graveyard.push_back(std::move(node)); }

    std::uint8_t Unwanted(std::uint32_t classNumber) const {
        return classNumber < unwanted.size() ? unwanted[classNumber] : 0;
    }
    void Learn(std::uint32_t classNumber, std::uint8_t bit);

    void StartNewComponents();
    void Run(UpdateList& list);
    void FixedUpdate() { Run(fixedUpdates); }
    void Update() { Run(updates); }
    void LateUpdate() { Run(lateUpdates); }
    void DestroyDoomed();
    void DestroyEverything();

    Node root;
    Node& lasting;
    int buildDepth = 0;
    std::vector<Component*> heldBack;
    /// The components of every switch and build that is waking them, innermost last. A callback that switches nodes
    /// while others wake adds its own after theirs and takes them off again when done, so that no switch needs a list
    /// of its own and none allocates once this has room.
    std::vector<Component*> waking;
    /// The components enabled and not yet started, in the order in which they were enabled. Each is there once, and
    /// knows its place, which it empties if it is destroyed first.
    std::vector<Component*> unstarted;
    UpdateList fixedUpdates{&Component::OnFixedUpdate, &Component::wantsFixedUpdate, 1};
    UpdateList updates{&Component::OnUpdate, &Component::wantsUpdate, 2};
    UpdateList lateUpdates{&Component::OnLateUpdate, &Component::wantsLateUpdate, 4};
    /// The per-frame callbacks and `OnStart` that each class of component leaves to the default, by its number, as the
    /// first of its kind to run them has shown. Whether a callback is overridden is the class's affair, so later ones
    /// are not listed for those, nor queued to start if that would do nothing.
    std::vector<std::uint8_t> unwanted;
    std::vector<Ref<Node>> doomedNodes;
    std::vector<Ref<Component>> doomedComponents;
    /// Destroyed nodes, kept until no callback of theirs can still be on the stack.
    std::vector<std::unique_ptr<Node>> graveyard;
};

} // namespace Engine
