#pragma once

#include "engine/render/Visual.h"
#include "engine/scene/Node.h"

namespace Engine {

/// Clips its node, and all below it, to the upright bounds of the node's rectangle, for drawing and touches alike.
class RectMask final : public Visual {
public:
    void Affect(Appearance& appearance) const override {
        appearance.clip = appearance.clip.Intersection(appearance.transform.Bounds(GetNode().LocalRect()));
    }
};

} // namespace Engine
