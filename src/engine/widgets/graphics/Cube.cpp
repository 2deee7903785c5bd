#include "engine/widgets/graphics/Cube.h"

#include "engine/render/Painter.h"
#include "engine/scene/Node.h"

#include <fmt/format.h>

#include <algorithm>
#include <numbers>

namespace Engine {

namespace {

/// From above, a little towards the top left of the screen.
constexpr Vec3 ToLight{-0.32f, 0.86f, 0.4f};
constexpr float AmbientLight = 0.5f;
/// A face fades in between these shares of its full width; any thinner, its picture would only flicker.
constexpr float LeastFacing = 0.08f;
constexpr float OpaqueFacing = 0.3f;

// Lengths as shares of the edge.
constexpr Vec2 RestingShadowOffset{0.03f, -0.06f};
constexpr Vec2 ShadowDrift{0.16f, -0.22f};
constexpr float ShadowBlur = 0.14f;
constexpr float ShadowScale = 0.92f;
constexpr float RimScale = 1.03f;
constexpr float BodyScale = 0.98f;
constexpr float GleamScale = 0.5f;
constexpr float GleamOffset = 0.1f;
constexpr float GleamBlur = 0.36f;
constexpr Color ShadowColor{0.f, 0.f, 0.f, 0.45f};
constexpr Color RimShade{0.22f, 0.22f, 0.22f};
constexpr Color BodyShade{0.6f, 0.6f, 0.6f};

constexpr std::size_t SilhouettePoints = 40;

Vec2 OnScreen(Vec3 direction) {
    return {direction.x, direction.z};
}

/// From a face's plane, with the origin at its middle, to the screen, with the origin at the cube's middle.
Transform FaceMap(Vec3 normal, Vec3 up, float edge) {
    // Seen square on, a face spans the whole cube. As it tilts it draws back just enough to stay inside the rounding.
    const float rounding = 2.f * Cube::CornerRadius;
    const float span = 1.f - rounding + rounding * normal.y / (1.f + glm::length(OnScreen(normal)));
    return {OnScreen(glm::cross(normal, up)) * span, OnScreen(up) * span, OnScreen(normal) * (edge / 2.f)};
}

/// The outline of a rounded cube whose edge is 1: in each direction, its farthest corner.
std::array<Vec2, SilhouettePoints> Silhouette(const glm::quat& orientation) {
    const glm::mat3 axes = glm::mat3_cast(orientation);
    std::array<Vec2, SilhouettePoints> outline{};
    for (std::size_t index = 0; index < outline.size(); ++index) {
        const float angle = 2.f * std::numbers::pi_v<float> * (static_cast<float>(index) + 0.5f) / SilhouettePoints;
        const Vec3 direction{std::cos(angle), 0.f, std::sin(angle)};
        const Vec3 corner = axes * glm::sign(direction * axes);
        outline[index] = OnScreen(corner * (0.5f - Cube::CornerRadius) + direction * Cube::CornerRadius);
    }
    return outline;
}

} // namespace

/// Lays its node on one face of the cube.
class Cube::FaceView final : public Visual {
public:
    FaceView(Cube& cube, const FaceAxes& axes) : cube(cube), axes(axes) {}

    void Affect(Appearance& appearance) const override {
        const Vec3 normal = cube ? cube->orientation * axes.normal : Vec3(0.f);
        appearance.hidden = normal.y < LeastFacing;
        if (appearance.hidden)
            return;
        appearance.transform = appearance.transform * FaceMap(normal, cube->orientation * axes.up, GetNode().Size().x);
        // A face that lies flat shows its true colours.
        const float light = Lerp(AmbientLight, 1.f, Clamp01(glm::dot(normal, ToLight) / ToLight.y));
        appearance.tint = appearance.tint * Color{light, light, light,
                                                  cube->Alpha() * glm::smoothstep(LeastFacing, OpaqueFacing, normal.y)};
    }

private:
    Ref<Cube> cube;
    FaceAxes axes;
};

Node& Cube::Face(int index) {
    const auto place = static_cast<std::size_t>(index);
    Ref<Node>& face = faces.at(place);
    if (!face) {
        face = GetNode().AddChild(fmt::format("Face{}", index + 1));
        face->Add<FaceView>(*this, Axes[place]);
    }
    return *face;
}

void Cube::Draw(Painter& painter) {
    const Rect rect = GetNode().LocalRect();
    const float edge = rect.Width();
    if (edge <= 0.f)
        return;
    const auto silhouette = Silhouette(orientation);
    const auto fill = [&](Vec2 offset, float scale, const Color& color, float feather) {
        painter.WithTransform(Transform::From(rect.Centre() + offset, 0.f, Vec2(edge * scale)))
            .Convex(silhouette, color, feather);
    };

    const float height = std::max(elevation, 0.f);
    const float spread = 1.f + height / (4.f * edge);
    fill(RestingShadowOffset * edge + ShadowDrift * height, ShadowScale,
         ShadowColor.WithAlpha(ShadowColor.a * Alpha() / spread), ShadowBlur * spread);
    fill(Vec2(0.f), RimScale, GetColor() * RimShade, 0.f);
    fill(Vec2(0.f), BodyScale, GetColor() * BodyShade, 0.f);
    fill(OnScreen(ToLight) * (GleamOffset * edge), GleamScale, GetColor(), GleamBlur);
}

float Cube::Overhang() const {
    return GetNode().Size().x + std::max(elevation, 0.f);
}

} // namespace Engine
