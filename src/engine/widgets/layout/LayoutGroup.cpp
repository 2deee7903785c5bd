/*
 * Supplies the geometry that arranging groups share: which children count, how much room the
 * padding leaves, where a block of children begins, and how a start and a length become an anchor.
 */
#include "engine/widgets/layout/LayoutGroup.h"

#include "engine/scene/Node.h"
#include "engine/widgets/layout/LayoutElement.h"

#include <algorithm>

namespace Engine {

bool LayoutGroup::IsMember(const Node& child, const Layout::Parts& parts) {
    return child.IsActiveSelf() && !child.IsDoomed() && !(parts.element && parts.element->IsIgnored());
}

std::vector<Node*> LayoutGroup::Members() const {
    std::vector<Node*> members;
    members.reserve(static_cast<std::size_t>(GetNode().ChildCount()));
    for (const auto& child : GetNode().Children()) {
        if (IsMember(*child, Layout::PartsOf(*child)))
            members.push_back(child.get());
    }
    return members;
}

int LayoutGroup::MemberCount() const {
    return static_cast<int>(std::ranges::count_if(
        GetNode().Children(), [](const auto& child) { return IsMember(*child, Layout::PartsOf(*child)); }));
}

float LayoutGroup::Room(Axis axis) const {
    return Along(GetNode().Size(), axis) - padding.Total(axis);
}

float LayoutGroup::AlignedStart(Axis axis, float unused) const {
    constexpr int PerRow = 3;
    const int index = static_cast<int>(alignment);
    // The enum runs row by row, so MiddleRight, which is 5, gives 5 % 3 = 2 halves across and 5 /
    // 3 = 1 half down. Its order must stay as it is.
    const int halves = axis == Axis::Horizontal ? index % PerRow : index / PerRow;
    return padding.Start(axis) + unused * static_cast<float>(halves) / 2.f;
}

void LayoutGroup::Place(Node& child, Axis axis, float start, float length) {
    Anchor anchor = child.GetAnchor();
    // With both anchors at one point sizeDelta is the whole size, so the other axis keeps its
    // length. Start 10, length 40 and pivot 0.5 give x = 30, or y = -30 as y points up.
    anchor.min = anchor.max = {0.f, 1.f};
    anchor.sizeDelta = child.Size();
    Along(anchor.sizeDelta, axis) = length;
    if (axis == Axis::Horizontal)
        anchor.position.x = start + length * anchor.pivot.x;
    else
        anchor.position.y = -start - length * (1.f - anchor.pivot.y);
    child.SetAnchor(anchor);
}

} // namespace Engine
