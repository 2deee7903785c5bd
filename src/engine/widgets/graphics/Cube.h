#pragma once

#include "engine/render/Graphic.h"

#include <glm/gtc/quaternion.hpp>

#include <array>

namespace Engine {

/// A shaded cube with rounded corners and a soft shadow, seen from straight above without perspective. Its edge is as
/// long as its node is wide (keep the node square), its body has the graphic's colour, and it is drawn in order with
/// everything else. Each face shows the nodes that are put under `Face(index)`.
///
/// The axes are left-handed: x is the screen's right, z the screen's top, and y points at the viewer.
class Cube final : public Graphic {
public:
    static constexpr int FaceCount = 6;

    struct FaceAxes {
        Vec3 normal;
        /// Towards the top of what the face shows.
        Vec3 up;
    };

    /// In the cube's own frame. Unturned, it shows face 0 upright.
    static constexpr std::array<FaceAxes, FaceCount> Axes{{{{0, 1, 0}, {0, 0, 1}},
                                                           {{0, 0, -1}, {0, 1, 0}},
                                                           {{1, 0, 0}, {0, 1, 0}},
                                                           {{-1, 0, 0}, {0, 1, 0}},
                                                           {{0, 0, 1}, {0, 1, 0}},
                                                           {{0, -1, 0}, {0, 0, -1}}}};

    /// The radius of its edges and corners, as a share of the edge. A face's background should be as round.
    static constexpr float CornerRadius = 0.18f;

    explicit Cube(const Color& body = Color::White()) { SetColor(body); }

    /// A child node as large as the cube's own, made when first asked for. It is lit, and hidden when turned away.
    Node& Face(int index);

    const glm::quat& Orientation() const { return orientation; }
    void SetOrientation(const glm::quat& value) { orientation = glm::normalize(value); }

    /// How far it is above the table, in the node's units. Only the shadow shows it.
    float Elevation() const { return elevation; }
    void SetElevation(float value) { elevation = value; }

    void Draw(Painter& painter) override;
    float Overhang() const override;

private:
    class FaceView;

    glm::quat orientation{1.f, 0.f, 0.f, 0.f};
    float elevation = 0.f;
    std::array<Ref<Node>, FaceCount> faces;
};

} // namespace Engine
