#pragma once

#include "engine/base/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/Visual.h"

#include <cstdint>
#include <span>

namespace Engine {

class Picture;
class SpriteCache;

/// What a graphic draws with: takes shapes in the node's local space, and places, tints and clips them.
/// It is a small value; the `With…` calls give a changed copy.
class Painter {
public:
    /// The texture coordinates that show a whole texture upright.
    static constexpr Rect WholeTexture{{0.f, 1.f}, {1.f, 0.f}};

    Painter(DrawList& list, SpriteCache& sprites, const Appearance& appearance, float pixelsPerUnit, bool gray)
        : list(&list), sprites(&sprites), appearance(appearance), screenDensity(pixelsPerUnit), gray(gray) {}

    [[nodiscard]] Painter WithTransform(const Transform& inner) const;
    [[nodiscard]] Painter WithClip(const Rect& rect) const;
    [[nodiscard]] Painter WithBlend(Blend value) const;

    /// How many pixels to rasterise for one local unit. It changes in few steps as the node is scaled.
    float PixelsPerUnit() const;
    /// The picture as a texture, for drawing it at `magnification` times its own size.
    Texture& Raster(Picture& picture, float magnification) const;

    /// A colour as it goes into the list: tinted, and without its hues if the graphic is gray. Shade a colour once for
    /// all the quads that are drawn in it.
    Pixel Shade(const Color& color) const { return Pixel::From((gray ? Grayed(color) : color) * appearance.tint); }

    /// In a colour that `Shade` gave. `uv` holds the texture coordinates at `rect.min` and at `rect.max`. Without a
    /// texture it is a plain fill.
    void Quad(const Rect& rect, Pixel shade, Texture* texture = nullptr, const Rect& uv = WholeTexture) const;

    /// A stretch of a grid along one axis, in local units, with the texture coordinates at its ends.
    struct Stretch {
        float low;
        float high;
        float uvLow;
        float uvHigh;

        bool IsEmpty() const { return high <= low; }
    };
    /// In a colour that `Shade` gave, a textured quad for each pair of a column and a row, row by row, skipping those
    /// with an empty side. It draws what a `Quad` for each would, placing the corners of them all together.
    void Grid(std::span<const Stretch> columns, std::span<const Stretch> rows, Pixel shade, Texture& texture) const;

    /// A textured quad given by its stretch across and its stretch up.
    struct Cell {
        Stretch column;
        Stretch row;
    };
    /// In a colour that `Shade` gave, the cells in order, as a `Quad` for each would draw them, with the work that is
    /// the same for all of them done once: a text's letters.
    void Cells(std::span<const Cell> cells, Pixel shade, Texture& texture) const;

    /// Fills a convex outline that runs counter-clockwise, and fades out over `feather` units beyond it, or over a
    /// pixel if that is more.
    void Convex(std::span<const Vec2> outline, const Color& color, float feather = 0.f) const;

    /// Every three entries of `triangles` are places in `corners`.
    void Triangles(std::span<const Vertex> corners, std::span<const std::uint16_t> triangles,
                   Texture* texture = nullptr) const;

private:
    float Scale() const;

    DrawList* list;
    SpriteCache* sprites;
    Appearance appearance;
    float screenDensity;
    bool gray;
    Blend blend = Blend::Normal;
};

} // namespace Engine
