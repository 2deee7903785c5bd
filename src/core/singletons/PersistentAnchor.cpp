/*
 * Holds one application-wide anchor node under the lasting root, and makes it whenever `Get` finds
 * none.
 */
#include "core/singletons/PersistentAnchor.h"

#include <algorithm>
#include <vector>

namespace Utility::Core::PersistentAnchor {
namespace {

AppWide<Ref<Node>> anchor;

} // namespace

Node& Get() {
    if (!*anchor)
        *anchor = World::Current().Lasting().AddChild("PersistentAnchor");
    return **anchor;
}

void Sort() {
    if (!*anchor)
        return;
    // Copied out first, as `SetSiblingIndex` may reorder the children being walked.
    std::vector<Node*> sorted;
    for (const auto& child : Get().Children())
        sorted.push_back(child.get());
    // Stable, so children of equal name keep their order.
    std::ranges::stable_sort(sorted, {}, &Node::Name);
    for (int index = 0; Node * child : sorted)
        child->SetSiblingIndex(index++);
}

} // namespace Utility::Core::PersistentAnchor
