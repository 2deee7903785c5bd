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
    /// Changes how its node, and all below it, appear. A graphic changes nothing.
    virtual void Affect(Appearance& /*appearance*/) const {}
    /// Itself if it is a graphic. Known without a call, as the survey asks it of every visual on the screen.
    Graphic* AsGraphic() const { return graphic; }

protected:
    Visual() = default;
    explicit Visual(Graphic& self) : graphic(&self) {}

private:
    Visual* AsVisual() final { return this; }

    Graphic* graphic = nullptr;
};

} // namespace Engine
