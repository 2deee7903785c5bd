/*
 * Each drag event moves the node towards the pointer, with the step clamped on both axes.
 */
#include "ui/widgets/SelfDrag.h"

#include "engine/widgets/controls/Button.h"

namespace Kestrun {

void SelfDrag::OnDrag(const PointerEvent& event) {
    Node& node = GetNode();
    const Rect own = node.WorldRect();
    const Rect room = node.Parent()->WorldRect();
    const Vec2 wanted = event.position - node.Position();
    // The steps that bring the edges flush: a node at 10 to 30 in a parent at 0 to 100 may move by
    // -10 to 70.
    const Vec2 least = room.min - own.min;
    const Vec2 most = room.max - own.max;
    node.SetPosition(node.Position() + Vec2(Clamp(wanted.x, least.x, most.x), Clamp(wanted.y, least.y, most.y)));
}

void SelfDrag::SetButtonInteractable(bool interactable) const {
    if (auto* button = GetNode().Get<Button>())
        button->SetInteractable(interactable);
}

} // namespace Kestrun
