#pragma once

#include "engine/widgets/layout/LayoutGroup.h"

namespace Engine {

/// Who decides a child's width or height.
enum class ChildSize {
    /// The child keeps the size that it has.
    Own,
    /// The child gets what its text, group or `LayoutElement` asks for. One that asks for nothing keeps its size.
    Preferred,
    /// As `Preferred`, and every child is flexible, so that together they fill the group.
    Fill
};

/// Lines its children up in a row or a column. A column of texts that wrap has `childWidth` `Fill` and `childHeight`
/// `Preferred`; add `SizeToContent` if it is to grow with them.
class LinearLayoutGroup : public LayoutGroup {
public:
    LayoutSizes Measure(Axis axis) const override;
    void Arrange(Axis axis) override;

    float spacing = 0.f;
    ChildSize childWidth = ChildSize::Own;
    ChildSize childHeight = ChildSize::Own;
    /// Puts the last child first.
    bool reversed = false;

protected:
    explicit LinearLayoutGroup(Axis direction) : direction(direction) {}

    void OnChildResized() override { Layout::MarkDirty(GetNode()); }

private:
    struct Item {
        Node* node;
        LayoutSizes sizes;
    };

    /// Takes the spare list and fills it. Give it back when done with it.
    std::vector<Item> Items(Axis axis) const;
    LayoutSizes Total(const std::vector<Item>& items, Axis axis) const;
    void ArrangeAlong(const std::vector<Item>& items) const;
    void ArrangeAcross(const std::vector<Item>& items, Axis axis) const;

    Axis direction;
    /// Kept from call to call, so that laying out allocates nothing once it has run. A call takes it for itself, as
    /// the group may be measured again from below while it arranges.
    mutable std::vector<Item> spareItems;
};

/// A row, from left to right.
class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(Axis::Horizontal) {}
};

/// A column, from top to bottom.
class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(Axis::Vertical) {}
};

} // namespace Engine
