#pragma once

#include "engine/base/Transform.h"
#include "engine/scene/Component.h"

#include <compare>

namespace Engine {

class Graphic;

/// What is drawn later compares greater. Within one layer the order of the nodes decides.
struct DrawLayer {
    int sortingOrder = 0;
    bool overlay = true;
    float nearness = 0.f;

    auto operator<=>(const DrawLayer&) const = default;
};

/// How a node appears, given everything above it.
struct Appearance {
    /// From the node's local space to the world.
    Transform transform;
    /// In world space.
    Rect clip;
    /// Multiplies every colour: the opacity of groups, the light on a cube's face.
    Color tint;
    DrawLayer layer;
    bool takesHits = true;
    bool hidden = false;
};

/// A component that takes part in drawing and in hit tests while it is enabled.
class Visual : public Component {
public:
    /// Changes how its node, and all below it, appear.
    virtual void Affect(Appearance& /*appearance*/) const {}
    virtual Graphic* AsGraphic() { return nullptr; }

private:
    Visual* AsVisual() final { return this; }
};

} // namespace Engine
