#include "engine/widgets/graphics/Cube.h"

#include "engine/render/Painter.h"
#include "engine/scene/Node.h"

#include <fmt/format.h>

#include <algorithm>
#include <numbers>
#include <span>
#include <tuple>

namespace Engine {

namespace {

/// From above, a little towards the top left of the screen.
constexpr Vec3 ToLight{-0.32f, 0.86f, 0.4f};
constexpr float AmbientLight = 0.5f;
/// A face turned further away than this is too thin to see.
constexpr float LeastFacing = 0.02f;

// Lengths as shares of the edge.
constexpr Vec2 RestingShadowOffset{0.03f, -0.06f};
constexpr Vec2 ShadowDrift{0.16f, -0.22f};
constexpr float ShadowBlur = 0.14f;
constexpr float ShadowScale = 0.92f;
constexpr float RimScale = 1.04f;
constexpr Color ShadowColor{0.f, 0.f, 0.f, 0.45f};
constexpr Color RimShade{0.22f, 0.22f, 0.22f};
constexpr Color BodyShade{0.8f, 0.8f, 0.8f};

constexpr std::size_t PointsPerCorner = 5;
constexpr std::size_t PointsPerFace = 4 * PointsPerCorner;
constexpr std::size_t PointCount = Cube::FaceCount * PointsPerFace;

Vec2 OnScreen(Vec3 direction) {
    return {direction.x, direction.z};
}

/// From a face's plane, with the origin at its middle, to the screen, with the origin at the cube's middle.
Transform FaceMap(const glm::quat& orientation, const Cube::FaceAxes& axes, float edge) {
    const Vec3 normal = orientation * axes.normal;
    const Vec3 up = orientation * axes.up;
    return {OnScreen(glm::cross(normal, up)), OnScreen(up), OnScreen(normal) * (edge / 2.f)};
}

/// The rounded outline of a face whose edge is 1.
std::array<Vec2, PointsPerFace> FaceOutline() {
    constexpr float QuarterTurn = std::numbers::pi_v<float> / 2.f;
    constexpr std::array<Vec2, 4> Corners{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
    std::array<Vec2, PointsPerFace> outline{};
    for (std::size_t index = 0; index < outline.size(); ++index) {
        const std::size_t corner = index / PointsPerCorner;
        const float along = static_cast<float>(index % PointsPerCorner) / (PointsPerCorner - 1);
        const float angle = QuarterTurn * (static_cast<float>(corner) + along);
        outline[index] =
            Corners[corner] * (0.5f - Cube::CornerRadius) + Vec2(std::cos(angle), std::sin(angle)) * Cube::CornerRadius;
    }
    return outline;
}

/// The convex hull of the six faces of a cube whose edge is 1, counter-clockwise.
class Silhouette {
public:
    explicit Silhouette(const glm::quat& orientation) {
        static const auto outline = FaceOutline();
        std::array<Vec2, PointCount> points{};
        auto next = points.begin();
        for (const Cube::FaceAxes& axes : Cube::Axes) {
            const Transform map = FaceMap(orientation, axes, 1.f);
            next = std::ranges::transform(outline, next, [&](Vec2 point) { return Snapped(map.Point(point)); }).out;
        }
        std::ranges::sort(points, [](Vec2 a, Vec2 b) { return std::tie(a.x, a.y) < std::tie(b.x, b.y); });
        AddChain(points);
        std::ranges::reverse(points);
        AddChain(points);
    }

    std::span<const Vec2> Points() const { return std::span(hull).first(count); }

private:
    /// On a grid, points that should coincide or line up do so exactly.
    static Vec2 Snapped(Vec2 point) {
        constexpr float Grid = 1024.f;
        return glm::round(point * Grid) / Grid;
    }

    static bool TurnsLeft(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) > (b.y - a.y) * (c.x - a.x); }

    void AddChain(std::span<const Vec2> sorted) {
        const std::size_t start = count;
        for (const Vec2 point : sorted) {
            while (count >= start + 2 && !TurnsLeft(hull[count - 2], hull[count - 1], point))
                --count;
            hull[count++] = point;
        }
        // The other chain begins with this one's last point.
        --count;
    }

    std::array<Vec2, 2 * PointCount> hull{};
    std::size_t count = 0;
};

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
        appearance.transform = appearance.transform * FaceMap(cube->orientation, axes, GetNode().Size().x);
        // A face that lies flat shows its true colours.
        const float light = Lerp(AmbientLight, 1.f, Clamp01(glm::dot(normal, ToLight) / ToLight.y));
        appearance.tint = appearance.tint * Color{light, light, light, cube->Alpha()};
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
    const Silhouette silhouette(orientation);
    const auto fill = [&](Vec2 offset, float scale, const Color& color, float feather) {
        painter.WithTransform(Transform::From(rect.Centre() + offset, 0.f, Vec2(edge * scale)))
            .Convex(silhouette.Points(), color, feather);
    };

    const float height = std::max(elevation, 0.f);
    const float spread = 1.f + height / (4.f * edge);
    fill(RestingShadowOffset * edge + ShadowDrift * height, ShadowScale,
         ShadowColor.WithAlpha(ShadowColor.a * Alpha() / spread), ShadowBlur * spread);
    fill(Vec2(0.f), RimScale, GetColor() * RimShade, 0.f);
    fill(Vec2(0.f), 2.f - RimScale, GetColor() * BodyShade, 0.f);
}

float Cube::Overhang() const {
    return GetNode().Size().x + std::max(elevation, 0.f);
}

} // namespace Engine
