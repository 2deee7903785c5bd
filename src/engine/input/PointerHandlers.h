#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

// What a component implements to hear of touches. The mouse is a finger: nothing hovers without a press.
// A touch hits the front-most graphic that takes hits, and goes up from there to the nearest node with an enabled
// handler; every such handler of that node gets it. A disabled component gets nothing.
// A press gives enter, then down. A release gives up, click or drag end, and then exit.

namespace Engine {

class Node;

/// One finger, in world space.
struct PointerEvent {
    Vec2 position{0.f};
    /// How far it moved since the last event.
    Vec2 delta{0.f};
    Vec2 pressPosition{0.f};
    /// The front-most node under it, if any.
    Ref<Node> hit;
    /// Whether a drag handler has taken it.
    bool dragging = false;

    /// The whole way from the press.
    Vec2 Travel() const { return position - pressPosition; }
};

class IPressHandler {
public:
    virtual ~IPressHandler() = default;

    virtual void OnPointerDown(const PointerEvent&) {}
    /// Comes wherever the finger is lifted, or as soon as another node takes it as a drag.
    virtual void OnPointerUp(const PointerEvent&) {}
};

class IClickHandler {
public:
    virtual ~IClickHandler() = default;

    /// The finger was pressed and lifted on this node, with no drag between.
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// Unlike the others, these reach the node that is hit and all its ancestors, also during a drag.
class IHoverHandler {
public:
    virtual ~IHoverHandler() = default;

    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;

    /// A finger came down at or below this node. Every drag handler above the hit hears of it.
    virtual void OnDragPossible(const PointerEvent&) {}
    /// Asked once the finger has passed `Input::DragThreshold`. A refusal leaves the drag to the nodes above.
    virtual bool AcceptsDrag(const PointerEvent&) const { return true; }

    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

class IWheelHandler {
public:
    virtual ~IWheelHandler() = default;

    /// `notches` is positive to the right and up. Returning false leaves them to the nodes above.
    virtual bool OnWheel(Vec2 notches) = 0;
};

} // namespace Engine
