#pragma once

#include "engine/input/Input.h"
#include "utility/Prelude.h"

#include <functional>
#include <vector>

namespace Engine {
class ScrollView;
}

namespace Kestrun {

/// The base of things that are dragged and dropped on a target. A drag that it refuses scrolls the list that it is in.
class DraggableItem : public Component, public IPressHandler, public IDragHandler {
public:
    /// One way of finding what lies under the finger, front first: by default the interface's hit test, which also
    /// finds the item itself.
    struct DetectionSettings {
        std::function<std::vector<Node*>(Vec2 point)> hitsAt = Input::HitsAt;
    };

    bool Dragging() const { return dragging; }
    void SetDragging(bool value) { dragging = value; }

    Event<> OnDragStarted;
    Event<> OnDragFinished;

    /// The item's parent while it is dragged.
    Ref<Node> draggingCanvas;
    /// Tried in order; with none, every drop fails.
    std::vector<DetectionSettings> detectionsSettings;

protected:
    virtual bool DragAllowedToBegin(const PointerEvent& /*event*/) { return true; }
    virtual void OnDragBegin() {}
    /// Comes after the drop's own callback.
    virtual void OnDragEnd() {}
    /// A blocking node hides what is behind it, for one way of detection only.
    virtual bool IsBlockedBy(Node& /*target*/) { return false; }
    virtual bool ItemValid(Node& /*target*/) { return true; }
    virtual void OnDropSuccess(Node& /*target*/) { ResetToOrigin(); }
    virtual void OnDropFail() { ResetToOrigin(); }
    virtual void ResetToOrigin();

private:
    void OnBeginDrag(const PointerEvent& event) final;
    void OnDrag(const PointerEvent& event) final;
    void OnEndDrag(const PointerEvent& event) final;

    Node* FindDropTarget(Vec2 point);

    bool dragging = false;
    /// The view that was handed the present drag, if one was.
    Ref<ScrollView> scrolling;
    Ref<Node> originParent;
    int originSiblingIndex = 0;
    Vec2 originLocalPosition{0.f};
};

} // namespace Kestrun
