/*
 * Carries an item through a drag, from leaving its parent to landing on a target or going back.
 * OnBeginDrag decides whether the gesture moves the item or is passed to a scroll view around it,
 * and the later events follow that choice.
 */
#include "ui/widgets/DraggableItem.h"

#include "engine/widgets/controls/ScrollView.h"

namespace Kestrun {

void DraggableItem::OnBeginDrag(const PointerEvent& event) {
    Node& node = GetNode();
    if (!DragAllowedToBegin(event)) {
        scrolling = node.GetInParents<ScrollView>();
        if (scrolling)
            scrolling->OnBeginDrag(event);
        return;
    }

    // The origin is noted before the change of parent, which would overwrite all three values.
    originParent = node.Parent();
    originSiblingIndex = node.SiblingIndex();
    originLocalPosition = node.LocalPosition();
    node.SetParent(*draggingCanvas, KeepWorldPosition::Yes);
    dragging = true;
    OnDragBegin();
    OnDragStarted.Raise();
}

void DraggableItem::OnDrag(const PointerEvent& event) {
    if (scrolling)
        scrolling->OnDrag(event);
    else if (dragging)
        GetNode().SetPosition(event.position);
}

void DraggableItem::OnEndDrag(const PointerEvent& event) {
    // Cleared at once, so that the next drag does not go to the old view.
    if (const auto view = std::exchange(scrolling, nullptr))
        view->OnEndDrag(event);
    // Also leaves here if SetDragging(false) cancelled the drag: then neither the drop callbacks
    // nor OnDragFinished come.
    if (!dragging)
        return;

    if (Node* target = FindDropTarget(event.position))
        OnDropSuccess(*target);
    else
        OnDropFail();
    // Still true during the drop callbacks, and false by the time of OnDragEnd.
    dragging = false;
    OnDragEnd();
    OnDragFinished.Raise();
}

// The first valid hit wins; a null result means a failed drop.
Node* DraggableItem::FindDropTarget(Vec2 point) {
    for (const DetectionSettings& detection : detectionsSettings) {
        for (Node* hit : detection.hitsAt(point)) {
            if (IsBlockedBy(*hit))
                break;
            if (ItemValid(*hit))
                return hit;
        }
    }
    return nullptr;
}

void DraggableItem::ResetToOrigin() {
    if (!originParent)
        return;
    Node& node = GetNode();
    node.SetParent(*originParent, KeepWorldPosition::Yes);
    node.SetSiblingIndex(originSiblingIndex);
    // Set last, because SetParent changes the local position to keep the item in place on the
    // screen.
    node.SetLocalPosition(originLocalPosition);
}

} // namespace Kestrun
