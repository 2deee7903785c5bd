/*
 * Stores layout settings and marks the node dirty only when a value really changes.
 */
#include "engine/widgets/layout/LayoutElement.h"

#include <utility>

namespace Engine {

LayoutElement& LayoutElement::SetIgnored(bool value) {
    if (std::exchange(ignored, value) != value)
        Layout::MarkDirty(GetNode());
    return *this;
}

LayoutElement& LayoutElement::Change(float& size, float value) {
    // Compared exactly: 0 over the initial -1 marks the node, another -1 does not.
    if (std::exchange(size, value) != value)
        Layout::MarkDirty(GetNode());
    return *this;
}

} // namespace Engine
