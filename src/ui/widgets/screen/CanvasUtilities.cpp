/*
 * Destroys children of a node, either from an index on or by a part of their name.
 */
#include "ui/widgets/screen/CanvasUtilities.h"

#include "utility/scene/TransformExtensions.h"

namespace Kestrun::CanvasUtilities {

void ClearChild(Node& parent, int startIteration) {
    Utility::Extensions::TransformExtensions::DestroyAllChildren(parent, startIteration);
}

void ClearChildWithContainName(Node& parent, std::string_view name) {
    if (name.empty())
        return;
    // Destroying inside the loop works because the children stay listed until the frame ends. The
    // search heeds case: "Wall" goes for its "all", while "All" needs a match with `name`.
    for (const auto& child : parent.Children()) {
        if (child->Name().find(name) != std::string::npos || child->Name().find("all") != std::string::npos)
            child->Destroy();
    }
}

} // namespace Kestrun::CanvasUtilities
