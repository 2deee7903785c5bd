/*
 * Clears a node's children or rewrites its anchors, each call working straight on the node it is
 * given.
 */
#include "utility/scene/TransformExtensions.h"

namespace Utility::Extensions::TransformExtensions {

void DestroyAllChildren(Node& parent, int skipCount) {
    for (int index = parent.ChildCount() - 1; index >= skipCount; --index)
        parent.Child(index).Destroy();
}

void DestroyImmediateAllChildren(Node& parent) {
    // Counts down, so that a child leaving the list cannot shift one still to be visited.
    for (int index = parent.ChildCount() - 1; index >= 0; --index)
        parent.Child(index).DestroyImmediately();
}

// The node must have a parent, whose size turns the corner offsets into shares. At a parent width
// of 200, both anchors at 0.5, pivot 0.5, position 0 and size delta 100, the offsets are -50 and
// 50, and the anchors become 0.25 and 0.75.
void MoveAnchorsToOffset(Node& node) {
    const Anchor& anchor = node.GetAnchor();
    const Vec2 parentSize = node.Parent()->Size();
    const Vec2 offsetMin = anchor.position - anchor.sizeDelta * anchor.pivot;
    const Vec2 offsetMax = offsetMin + anchor.sizeDelta;
    node.SetAnchor({anchor.min + offsetMin / parentSize, anchor.max + offsetMax / parentSize, anchor.pivot});
}

} // namespace Utility::Extensions::TransformExtensions
