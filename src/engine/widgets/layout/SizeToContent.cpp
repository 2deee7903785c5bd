/*
 * Sets the node's length on each fitted axis to the preferred one, and leaves it alone where that
 * is negative.
 */
#include "engine/widgets/layout/SizeToContent.h"

#include "engine/scene/Node.h"

namespace Engine {

bool SizeToContent::Fits(Axis axis) const {
    // Rules out the opposite single axis, so Both passes for either.
    return IsEnabled() && axes != (axis == Axis::Horizontal ? FitAxes::Height : FitAxes::Width);
}

void SizeToContent::Apply(Axis axis) {
    if (!Fits(axis))
        return;
    const float preferred = Layout::Measure(GetNode(), axis).preferred;
    if (preferred < 0.f)
        return;
    Vec2 size = GetNode().Size();
    Along(size, axis) = preferred;
    GetNode().SetSize(size);
}

} // namespace Engine
