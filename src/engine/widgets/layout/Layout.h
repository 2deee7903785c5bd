#pragma once

#include "engine/base/Math.h"

namespace Engine {

class Component;
class LayoutElement;
class LayoutGroup;
class Node;
class SizeToContent;
class Text;

enum class Axis { Horizontal, Vertical };

/// The part of a vector along an axis.
inline float& Along(Vec2& vector, Axis axis) {
    return axis == Axis::Horizontal ? vector.x : vector.y;
}
inline float Along(const Vec2& vector, Axis axis) {
    return axis == Axis::Horizontal ? vector.x : vector.y;
}

/// What something asks for along one axis.
struct LayoutSizes {
    /// Any negative value: no opinion.
    static constexpr float None = -1.f;

    /// It is never made smaller.
    float min = None;
    /// It gets this much if there is room.
    float preferred = None;
    /// Its weight when the room that is still left is shared out.
    float flexible = None;
};

/// A component that tells the layout how large its node wants to be. Call `Layout::MarkDirty` when that changes, also
/// during a layout pass: the layout keeps what it has measured until then. The layout finds it through
/// `Component::AsLayoutElement`, which it must override to return itself.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;

    /// All widths are settled before any height is asked for, so a height may depend on the node's width.
    virtual LayoutSizes Measure(Axis axis) const = 0;
    /// Each size comes from the element of highest priority that has an opinion; among equals, the largest.
    virtual int LayoutPriority() const { return 0; }
    /// Spares the layout a `dynamic_cast` for every node that it passes.
    virtual LayoutGroup* AsGroup() { return nullptr; }
};

/// Automatic layout. It runs at the end of a frame, and only for what is dirty, so a tween may move a laid-out node.
namespace Layout {

/// Has the node laid out again, together with the groups that it is directly in. What the layout has kept of their
/// measures and of how it arranged them is forgotten. The layout parts, texts and images call it themselves; call it
/// for a text switched on or off, or for a layout element that changes and does not.
void MarkDirty(Node& node);
/// For a layout part's `OnEnable` and `OnDisable`. A part that has been switched has its node laid out again, and
/// forgets what was kept of it. When only its node has been shown, what was kept holds, and its chain is laid out
/// again only if something in it was marked while it was hidden; when only hidden, the group that it leaves hears of
/// it.
void MarkSwitched(Component& part);
/// Lays out everything that is dirty, at once. What has been hidden since it was marked is left until it shows again,
/// as showing marks it.
void Flush();
/// Whether anything waits to be laid out at the end of the frame, as it does after a page or window opens, even one
/// whose layout holds and is found kept.
bool IsPending();
/// Lays out the node, dirty or not and active or not, and then flushes: world positions are final when it returns.
void RebuildNow(Node& node);
/// Lays out a hidden node and all below it that a pass would lay out if it were shown, the outer parts first, so
/// that what depends on the sizes can be readied before it shows. Showing it lays it out again.
void RebuildHidden(Node& node);

/// The components through which a node takes part in the layout, the first of each kind, switched on or not.
struct Parts {
    LayoutGroup* group = nullptr;
    SizeToContent* fitter = nullptr;
    LayoutElement* element = nullptr;
    Text* text = nullptr;
    /// The first component with a layout element that is neither of the two above, as a `TileLayoutGroup` is.
    Component* other = nullptr;
    /// Whether it has more layout elements than `group`, `element` and `other`, which measuring then looks through.
    bool moreElements = false;
};

/// A pass reads a node's components once, and again only when some have been added.
Parts PartsOf(const Node& node);

/// What the node's text and layout elements ask for together. An image asks for nothing. The answer is kept until the
/// node is resized, or it or a node below it is marked dirty.
LayoutSizes Measure(const Node& node, Axis axis);

} // namespace Layout
} // namespace Engine
