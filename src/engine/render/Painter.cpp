/*
 * Turns shapes given in local space into triangles in a draw list. Each shape is mapped by the
 * appearance's transform and goes in under its clip, the painter's blend mode and a texture or
 * none. The `With` methods return a changed copy and leave the painter itself alone. Rectangles go
 * through `Place` and `PutQuad`, which share the work between corners, while `Convex` and
 * `Triangles` map corner by corner.
 */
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

// Turns the mean direction of the two edges a quarter to the right, which points outwards if the
// outline runs anticlockwise with y up. For the corner (0, 0) between (0, 1) and (1, 0) it gives
// about (-0.71, -0.71).
Vec2 Outward(Vec2 before, Vec2 corner, Vec2 after) {
    const Vec2 along = Unit(Unit(corner - before) + Unit(after - corner));
    return {along.y, -along.x};
}

/// A stretch placed along one axis of a map, with its texture coordinates kept within the texture.
struct Along {
    Vec2 low;
    Vec2 high;
    float uvLow;
    float uvHigh;
};

// The clamping is needed here, as `AddQuads` leaves the corners to its caller, unlike
// `DrawList::Add`.
[[gnu::always_inline]] inline Along Place(Vec2 axis, const Painter::Stretch& stretch) {
    return {axis * stretch.low, axis * stretch.high, glm::clamp(stretch.uvLow, 0.f, 1.f),
            glm::clamp(stretch.uvHigh, 0.f, 1.f)};
}

/// Writes the corners of a quad round from its bottom left, placed as `Transform::Point` places them.
[[gnu::always_inline]] inline void PutQuad(Vertex* corner, Vec2 origin, const Along& column, const Along& row,
                                           Pixel shade) {
    corner[0] = {origin + (column.low + row.low), shade, {column.uvLow, row.uvLow}};
    corner[1] = {origin + (column.high + row.low), shade, {column.uvHigh, row.uvLow}};
    corner[2] = {origin + (column.high + row.high), shade, {column.uvHigh, row.uvHigh}};
    corner[3] = {origin + (column.low + row.high), shade, {column.uvLow, row.uvHigh}};
}

} // namespace

Painter Painter::WithTransform(const Transform& inner) const {
    Painter copy = *this;
    copy.appearance.transform = appearance.transform * inner;
    return copy;
}

Painter Painter::WithClip(const Rect& rect) const {
    Painter copy = *this;
    // The clip is upright and can only shrink: a turned rectangle clips to the box around it.
    copy.appearance.clip = appearance.clip.Intersection(appearance.transform.Bounds(rect));
    return copy;
}

Painter Painter::WithBlend(Blend value) const {
    Painter copy = *this;
    copy.blend = value;
    return copy;
}

float Painter::Scale() const {
    // The longer axis decides, so that a picture stretched one way gets enough pixels in that
    // direction too.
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
    PutQuad(list->AddQuads({texture, blend, appearance.clip}, 1).data(), map.origin,
            Place(map.xAxis, {rect.min.x, rect.max.x, uv.min.x, uv.max.x}),
            Place(map.yAxis, {rect.min.y, rect.max.y, uv.min.y, uv.max.y}), shade);
}

// `AddQuads` counts its quads as drawn at once, so the number must match what the loops write: a
// quad left unwritten would show old corners. With three columns, one of them empty, and three
// rows, there are six.
void Painter::Grid(std::span<const Stretch> columns, std::span<const Stretch> rows, Pixel shade,
                   Texture& texture) const {
    const auto shown = [](std::span<const Stretch> stretches) {
        return static_cast<std::size_t>(
            std::ranges::count_if(stretches, [](const Stretch& each) { return !each.IsEmpty(); }));
    };
    const std::size_t count = shown(columns) * shown(rows);
    if (count == 0)
        return;

    const Transform& map = appearance.transform;
    Vertex* corner = list->AddQuads({&texture, blend, appearance.clip}, count).data();
    for (const Stretch& row : rows) {
        if (row.IsEmpty())
            continue;
        const Along up = Place(map.yAxis, row);
        for (const Stretch& column : columns) {
            if (!column.IsEmpty()) {
                PutQuad(corner, map.origin, Place(map.xAxis, column), up, shade);
                corner += 4;
            }
        }
    }
}

void Painter::Cells(std::span<const Cell> cells, Pixel shade, Texture& texture) const {
    // `AddQuads` needs at least one quad; with none it could still open an empty batch.
    if (cells.empty())
        return;
    const Transform& map = appearance.transform;
    Vertex* corner = list->AddQuads({&texture, blend, appearance.clip}, cells.size()).data();
    for (const Cell& cell : cells) {
        PutQuad(corner, map.origin, Place(map.xAxis, cell.column), Place(map.yAxis, cell.row), shade);
        corner += 4;
    }
}

void Painter::Convex(std::span<const Vec2> outline, const Color& color, float feather) const {
    const std::size_t count = outline.size();
    if (count < 3)
        return;
    // At least one pixel at this scale, given in local units: with a density of 2 and a scale of
    // 1.5, a third of a unit.
    feather = std::max(feather, 1.f / (screenDensity * Scale()));
    const Pixel solid = Shade(color);
    // Keeps the colour and drops only the alpha, so that the fringe fades without darkening.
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
        // The slices of the first and the last edge have no area, as they use the first corner
        // twice; those rounds still add their strips of the fringe.
        const std::array corners{inner(0), inner(index), inner(index + 1), outer(index), outer(index + 1)};
        list->AddTriangles({nullptr, blend, appearance.clip}, corners, SliceAndStrip);
    }
}

void Painter::Triangles(std::span<const Vertex> corners, std::span<const std::uint16_t> triangles,
                        Texture* texture) const {
    // Changes the list's own copy in place; the caller's corners keep their local positions and
    // colours.
    for (Vertex& vertex : list->AddTriangles({texture, blend, appearance.clip}, corners, triangles)) {
        const auto [r, g, b, a] = vertex.color;
        vertex.position = appearance.transform.Point(vertex.position);
        vertex.color = Shade({r / 255.f, g / 255.f, b / 255.f, a / 255.f});
    }
}

} // namespace Engine
