#include "engine/render/Painter.h"

#include "engine/render/Resolution.h"
#include "engine/render/SpriteCache.h"

#include <algorithm>

namespace Engine {

namespace {

Vec2 Unit(Vec2 direction) {
    const float length = glm::length(direction);
    return length > 0.f ? direction / length : direction;
}

Vec2 Outward(Vec2 before, Vec2 corner, Vec2 after) {
    const Vec2 along = Unit(Unit(corner - before) + Unit(after - corner));
    return {along.y, -along.x};
}

} // namespace

Painter Painter::WithTransform(const Transform& inner) const {
    Painter copy = *this;
    copy.appearance.transform = appearance.transform * inner;
    return copy;
}

Painter Painter::WithClip(const Rect& rect) const {
    Painter copy = *this;
    copy.appearance.clip = appearance.clip.Intersection(appearance.transform.Bounds(rect));
    return copy;
}

Painter Painter::WithBlend(Blend value) const {
    Painter copy = *this;
    copy.blend = value;
    return copy;
}

float Painter::Scale() const {
    return std::max(glm::length(appearance.transform.xAxis), glm::length(appearance.transform.yAxis));
}

float Painter::PixelsPerUnit() const {
    return screenDensity * Resolution::ForScale(Scale());
}

Texture& Painter::Raster(Picture& picture, float magnification) const {
    return sprites->Raster(picture, PixelsPerUnit() * magnification, gray);
}

void Painter::Quad(const Rect& rect, Pixel shade, Texture* texture, const Rect& uv) const {
    const Transform& map = appearance.transform;
    list->AddQuad({texture, blend, appearance.clip},
                  {{{map.Point(rect.min), shade, uv.min},
                    {map.Point({rect.max.x, rect.min.y}), shade, {uv.max.x, uv.min.y}},
                    {map.Point(rect.max), shade, uv.max},
                    {map.Point({rect.min.x, rect.max.y}), shade, {uv.min.x, uv.max.y}}}});
}

void Painter::Convex(std::span<const Vec2> outline, const Color& color, float feather) const {
    const std::size_t count = outline.size();
    if (count < 3)
        return;
    feather = std::max(feather, 1.f / (screenDensity * Scale()));
    const Pixel solid = Shade(color);
    const Pixel clear{solid.r, solid.g, solid.b, 0};
    const auto inner = [&](std::size_t index) {
        return Vertex{appearance.transform.Point(outline[index % count]), solid, Vec2(0.f)};
    };
    const auto outer = [&](std::size_t index) {
        const Vec2 corner = outline[index % count];
        const Vec2 outward = Outward(outline[(index + count - 1) % count], corner, outline[(index + 1) % count]);
        return Vertex{appearance.transform.Point(corner + outward * feather), clear, Vec2(0.f)};
    };

    // Each edge makes a slice of the inside, reaching to the first corner, and a strip of the fringe.
    static constexpr std::array<std::uint16_t, 9> SliceAndStrip{0, 1, 2, 1, 3, 4, 1, 4, 2};
    for (std::size_t index = 0; index < count; ++index) {
        const std::array corners{inner(0), inner(index), inner(index + 1), outer(index), outer(index + 1)};
        list->AddTriangles({nullptr, blend, appearance.clip}, corners, SliceAndStrip);
    }
}

void Painter::Triangles(std::span<const Vertex> corners, std::span<const std::uint16_t> triangles,
                        Texture* texture) const {
    for (Vertex& vertex : list->AddTriangles({texture, blend, appearance.clip}, corners, triangles)) {
        const auto [r, g, b, a] = vertex.color;
        vertex.position = appearance.transform.Point(vertex.position);
        vertex.color = Shade({r / 255.f, g / 255.f, b / 255.f, a / 255.f});
    }
}

} // namespace Engine
