#pragma once

#include "engine/input/PointerHandlers.h"

#include <vector>

namespace Engine {

/// One touch from press to release: finds the nodes that it concerns and calls their handlers.
class Finger {
public:
    const PointerEvent& State() const { return event; }

    void Press(Vec2 position);
    /// Also called for a finger at rest, since things may move under it.
    void MoveTo(Vec2 position);
    void Release();
    /// Keeps the coming release from being a click.
    void CancelClick() { clickTarget = nullptr; }

private:
    void Hover(Node* hit);
    void TryBeginDrag();
    void EndPress();

    PointerEvent event;
    /// The node that is hit, then its ancestors.
    std::vector<Ref<Node>> hovered;
    /// The node that the press hit, until it is settled who takes the drag.
    Ref<Node> dragOrigin;
    Ref<Node> pressTarget;
    Ref<Node> clickTarget;
    Ref<Node> dragTarget;
};

/// The front-most node that takes hits at a point of the world, if any.
Node* FrontHitAt(Vec2 point);

/// Offers a turn of the wheel to the handlers under a point, nearest first.
void TurnWheel(Vec2 point, Vec2 notches);

} // namespace Engine
