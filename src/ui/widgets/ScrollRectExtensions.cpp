#include "ui/widgets/ScrollRectExtensions.h"

#include "engine/tween/Tween.h"

namespace Kestrun::ScrollRectExtensions {
namespace {

constexpr float ScrollSeconds = 0.5f;

/// The content's anchored position that brings a point, given in the view's own space, to the middle of the view.
Vec2 PositionCentring(const ScrollView& scroll, Vec2 point, Vec2 offset) {
    const Node& content = *scroll.content;
    const Rect view = scroll.View().LocalRect();
    const Axis axis = scroll.GetAxis();

    // Scrolling is measured by how far the content's top right corner lies beyond the view's.
    const Vec2 corner = content.LocalPosition() + content.LocalRect().max;
    const float wanted = Along(offset + corner - point - view.Size() / 2.f, axis);
    const float furthest = Along(content.Size() - view.Size(), axis);

    Vec2 position = content.AnchoredPosition();
    Along(position, axis) += Clamp(wanted, 0.f, furthest) - Along(corner - view.max, axis);
    return position;
}

/// Once the content has been laid out.
void MoveTo(ScrollView& view, Vec2 worldPoint, Vec2 offset, bool animated, std::function<void()> onComplete) {
    const Vec2 position = PositionCentring(view, view.View().ToLocal(worldPoint), offset);
    view.StopMovement();
    if (animated) {
        Tween::MoveAnchored(view.content, position, ScrollSeconds)
            .SetEase(Ease::OutSine)
            .OnComplete(std::move(onComplete));
        return;
    }
    view.content->SetAnchoredPosition(position);
    if (onComplete)
        onComplete();
}

} // namespace

void ScrollTo(ScrollView& view, const Node& target, bool animated) {
    ScrollTo(view, target, Vec2(0.f), animated);
}

void ScrollTo(ScrollView& view, const Node& target, Vec2 offset, bool animated) {
    // A target that was only just added has no place yet.
    Layout::RebuildNow(*view.content);
    MoveTo(view, target.Position(), offset, animated, {});
}

void ScrollTo(ScrollView& view, Vec2 worldPoint, bool animated, std::function<void()> onComplete) {
    ScrollTo(view, worldPoint, Vec2(0.f), animated, std::move(onComplete));
}

void ScrollTo(ScrollView& view, Vec2 worldPoint, Vec2 offset, bool animated, std::function<void()> onComplete) {
    Layout::RebuildNow(*view.content);
    MoveTo(view, worldPoint, offset, animated, std::move(onComplete));
}

} // namespace Kestrun::ScrollRectExtensions
