#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/layout/Layout.h"

#include <vector>

namespace Engine {

/// Where children sit in the room that they leave over.
enum class ChildAlignment {
    UpperLeft,
    UpperCentre,
    UpperRight,
    MiddleLeft,
    MiddleCentre,
    MiddleRight,
    LowerLeft,
    LowerCentre,
    LowerRight
};

/// The room kept free inside a rectangle's edges.
struct Padding {
    float left = 0.f;
    float top = 0.f;
    float right = 0.f;
    float bottom = 0.f;

    static constexpr Padding All(float margin) { return {margin, margin, margin, margin}; }
    static constexpr Padding Symmetric(float horizontal, float vertical) {
        return {horizontal, vertical, horizontal, vertical};
    }

    /// Layout counts from the left and from the top.
    float Start(Axis axis) const { return axis == Axis::Horizontal ? left : top; }
    float Total(Axis axis) const { return axis == Axis::Horizontal ? left + right : top + bottom; }
};

/// Places its node's children, and anchors them at its top left. Inactive, doomed and ignored ones are skipped.
/// After changing a group's fields while it runs, call `Layout::MarkDirty`.
class LayoutGroup : public Component, public ILayoutElement {
public:
    /// Sizes and places the children along one axis; the horizontal one comes first.
    virtual void Arrange(Axis axis) = 0;

    ILayoutElement* AsLayoutElement() final { return this; }
    LayoutGroup* AsGroup() final { return this; }
    int LayoutPriority() const final { return 0; }

    Padding padding;
    ChildAlignment alignment = ChildAlignment::UpperLeft;

protected:
    void OnEnable() override { Layout::MarkSwitched(*this); }
    void OnDisable() override { Layout::MarkSwitched(*this); }
    void OnResized() override { Layout::MarkDirty(GetNode()); }
    void OnChildrenChanged() override { Layout::MarkDirty(GetNode()); }

    /// Whether a child takes room in the group, given its parts.
    static bool IsMember(const Node& child, const Layout::Parts& parts);
    std::vector<Node*> Members() const;
    int MemberCount() const;
    /// The node's length less the padding.
    float Room(Axis axis) const;
    /// Where something starts that leaves so much of the room unused.
    float AlignedStart(Axis axis, float unused) const;
    /// `start` counts from the group's left or top edge.
    static void Place(Node& child, Axis axis, float start, float length);
};

} // namespace Engine
