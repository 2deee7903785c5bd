#pragma once

#include "engine/base/Ref.h"
#include "engine/events/Subscription.h"
#include "engine/routines/Routine.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class ILayoutElement;
class Node;
class Visual;
class World;

/// A piece of behaviour on a node; add one with `Node::Add`. Its constructor cannot reach the node yet: that is what
/// `OnCreate` is for. An exception in a callback is logged and ends only that callback.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    Node& GetNode() const { return *node; }

    /// Shows or hides the whole node.
    void SetActive(bool active);
    /// Switches only this component. A disabled one gets no per-frame callbacks, but its routines go on.
    void SetEnabled(bool value);
    bool IsEnabled() const { return enabled; }
    /// True from `OnEnable` to `OnDisable`.
    bool IsActiveAndEnabled() const { return live; }

    /// Removes this component at the end of the frame, and leaves its node.
    void DestroyComponent();

    /// Runs the routine up to its first wait. It stops when the node is deactivated or destroyed; on a node that is
    /// not active it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls after so many seconds of game time, at the earliest in the next frame, whether or not the node is
    /// active. The call is dropped with the component.
    RoutineHandle CallLater(float seconds, std::function<void()> call, std::string name = {});
    RoutineHandle CallRepeating(float firstAfter, float interval, std::function<void()> call, std::string name = {});
    void CancelCalls(std::string_view name);
    void CancelAllCalls();
    bool IsCallPending(std::string_view name) const;

    /// Spares drawing a `dynamic_cast` for every component in every frame.
    virtual Visual* AsVisual() { return nullptr; }
    /// The same for the layout, which asks every component of every node that it measures.
    virtual ILayoutElement* AsLayoutElement() { return nullptr; }

protected:
    /// Once, when the node is first active. Of nodes that appear together, all get this before any gets `OnEnable`.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update, in the order in which components were enabled. An override does not call this
    /// default, which tells the world that the class has nothing to do on starting.
    virtual void OnStart() { wantsStart = false; }
    virtual void OnDisable() {}
    /// Only if `OnCreate` ran. References into the dying subtree are still good here.
    virtual void OnDestroy() {}

    /// The node's size changed. This and the next three also come while the node is inactive.
    virtual void OnResized() {}
    /// A child came, went, moved among its siblings, was switched on or off, or was doomed.
    virtual void OnChildrenChanged() {}
    virtual void OnChildResized() {}
    virtual void OnParentChanged() {}

private:
    friend class Node;
    friend class World;

    struct NamedCall {
        std::string name;
        RoutineHandle handle;
    };

    // Each default reports that it was not overridden, which takes the component off that list for good, and later
    // ones of its class off it from the start.
    virtual void OnFixedUpdate() { wantsFixedUpdate = false; }
    virtual void OnUpdate() { wantsUpdate = false; }
    virtual void OnLateUpdate() { wantsLateUpdate = false; }

    void CreateIfActive();
    void RefreshEnabled(World& world);
    /// False if it had heard already.
    bool NotifyDestroyed(World& world);
    void Release();
    RoutineHandle StartCall(Routine routine, std::string name);

    // Waking a page reads these of every component in it, most of them not touched since they were built, so they
    // come first: with the class pointer before them, they share its first cache line.
    Node* node = nullptr;
    bool enabled = true;
    bool heldBack = false;
    bool created = false;
    bool live = false;
    bool started = false;
    bool dying = false;
    bool wantsFixedUpdate = true;
    bool wantsUpdate = true;
    bool wantsLateUpdate = true;
    bool wantsStart = true;
    /// Set when a routine starts, so that switching off the many that never start one reads nothing more of them.
    bool holdsRoutines = false;
    /// Waiting in the world's queue for `OnStart`, at that place.
    bool queued = false;
    std::uint32_t queuedAt = 0;
    /// Numbers its class, under which the world keeps what the first of its kind has shown of it.
    std::uint32_t classNumber = 0;

protected:
    /// Dropped after `OnDisable`: for what `OnEnable` subscribes to.
    Subscriptions subscriptions;
    /// Dropped after `OnDestroy`.
    Subscriptions lifetimeSubscriptions;

private:
    std::vector<RoutineHandle> routines;
    std::vector<RoutineHandle> calls;
    std::vector<NamedCall> namedCalls;
};

} // namespace Engine
