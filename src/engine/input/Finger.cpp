/*
 * Turns one finger's positions into handler calls on nodes. `Press` fixes who gets the press and
 * who may get the click, `MoveTo` updates the hit and may start a drag, and `Release` settles what
 * is still open. Targets are kept as `Ref`s, because a handler may destroy nodes between or during
 * these calls.
 */
#include "engine/input/Finger.h"

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

// Collects the handlers before any is called. Each `Ref` watches the component, so a handler
// destroyed by an earlier one reads as null when its turn comes.
template <class Handler>
std::vector<Ref<Handler>> HandlersOn(const Node* node) {
    std::vector<Ref<Handler>> handlers;
    if (!node)
        return handlers;
    for (const auto& component : node->Components()) {
        if (auto* handler = dynamic_cast<Handler*>(component.get()); handler && component->IsActiveAndEnabled())
            handlers.emplace_back(*handler, *component);
    }
    return handlers;
}

/// The node, then its ancestors. Handlers may change the hierarchy while such a chain is gone through.
std::vector<Ref<Node>> ChainFrom(Node* node) {
    std::vector<Ref<Node>> chain;
    for (; node; node = node->Parent())
        chain.emplace_back(node);
    return chain;
}

// Climbs until a node has at least one of the given handlers; null if none does.
template <class... Handlers>
Node* NearestWith(Node* node) {
    while (node && (HandlersOn<Handlers>(node).empty() && ...))
        node = node->Parent();
    return node;
}

template <class Handler>
void Send(const Node* node, void (Handler::*callback)(const PointerEvent&), const PointerEvent& event) {
    for (Handler* handler : HandlersOn<Handler>(node)) {
        if (handler)
            Guarded([&] { (handler->*callback)(event); });
    }
}

// Every drag handler on the node has to agree. The check for an empty list is needed because
// `all_of` holds for no handlers at all.
bool TakesDrag(const Node* node, const PointerEvent& event) {
    const auto handlers = HandlersOn<IDragHandler>(node);
    bool takes = false;
    Guarded([&] {
        takes = !handlers.empty() &&
                std::ranges::all_of(handlers, [&](const IDragHandler* handler) { return handler->AcceptsDrag(event); });
    });
    return takes;
}

bool Holds(const std::vector<Ref<Node>>& chain, const Node* node) {
    return std::ranges::find(chain, node, &Ref<Node>::Get) != chain.end();
}

} // namespace

void Finger::Press(Vec2 position) {
    // A fresh event, so that nothing of the last touch, such as `dragging`, is carried over.
    event = {.position = position, .pressPosition = position, .hit = FrontHitAt(position)};
    dragOrigin = event.hit;
    Hover(event.hit);

    // A node that only takes clicks stops the search too, so a press on a button does not reach a
    // press handler on the panel behind it.
    pressTarget = NearestWith<IPressHandler, IClickHandler>(event.hit);
    clickTarget = NearestWith<IClickHandler>(event.hit);
    Send(pressTarget, &IPressHandler::OnPointerDown, event);
    for (const Node* node : ChainFrom(event.hit))
        Send(node, &IDragHandler::OnDragPossible, event);
}

void Finger::MoveTo(Vec2 position) {
    event.delta = position - std::exchange(event.position, position);
    event.hit = FrontHitAt(position);
    // Comes before the return below, so that a resting finger still enters and leaves what moves
    // under it.
    Hover(event.hit);

    if (event.delta == Vec2(0.f))
        return;
    if (dragOrigin && glm::length(event.Travel()) >= Input::DragThreshold)
        TryBeginDrag();
    // The move that begins a drag is also its first `OnDrag`.
    Send(dragTarget, &IDragHandler::OnDrag, event);
}

void Finger::Release() {
    EndPress();
    // It is a click only if the release finds the same click target as the press. A drag or a
    // cancel has cleared the target by now, and sending to null does nothing.
    if (const Node* target = std::exchange(clickTarget, nullptr); target == NearestWith<IClickHandler>(event.hit))
        Send(target, &IClickHandler::OnPointerClick, event);
    Send(std::exchange(dragTarget, nullptr), &IDragHandler::OnEndDrag, event);
    Hover(nullptr);
}

// Compares the old and new chains, so an ancestor in both hears nothing when the finger goes from
// one child to another. Exits come before enters.
void Finger::Hover(Node* hit) {
    const auto before = std::exchange(hovered, ChainFrom(hit));
    for (const Node* node : before) {
        if (!Holds(hovered, node))
            Send(node, &IHoverHandler::OnPointerExit, event);
    }
    for (const Node* node : hovered) {
        if (!Holds(before, node))
            Send(node, &IHoverHandler::OnPointerEnter, event);
    }
}

// The nearest node that accepts gets the drag. `dragOrigin` is cleared either way, so a press gets
// one try, at the first move that finds it past the threshold.
void Finger::TryBeginDrag() {
    const auto chain = ChainFrom(std::exchange(dragOrigin, nullptr));
    const auto taker = std::ranges::find_if(chain, [&](const Node* node) { return TakesDrag(node, event); });
    if (taker == chain.end())
        return;

    dragTarget = *taker;
    event.dragging = true;
    CancelClick();
    Send(dragTarget, &IDragHandler::OnBeginDrag, event);
    // A node that drags what was pressed on it keeps the press until the release; any other
    // pressed node is let go now.
    if (pressTarget.Get() != dragTarget.Get())
        EndPress();
}

// Clearing the target first makes the pointer go up once, although both a drag and the release
// come here.
void Finger::EndPress() {
    Send(std::exchange(pressTarget, nullptr), &IPressHandler::OnPointerUp, event);
}

Node* FrontHitAt(Vec2 point) {
    const auto hits = Input::HitsAt(point);
    return hits.empty() ? nullptr : hits.front();
}

void TurnWheel(Vec2 point, Vec2 notches) {
    for (const Node* node : ChainFrom(FrontHitAt(point))) {
        for (IWheelHandler* handler : HandlersOn<IWheelHandler>(node)) {
            if (handler && handler->OnWheel(notches))
                return;
        }
    }
}

} // namespace Engine
