#pragma once

#include "engine/base/Math.h"
#include "engine/render/Bitmap.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class Texture;

/// The widths of a rectangle's four edges.
struct Borders {
    float left = 0.f;
    float top = 0.f;
    float right = 0.f;
    float bottom = 0.f;

    bool operator==(const Borders&) const = default;
};

/// A vector picture, and the rasters that have been made of it.
class Picture {
public:
    /// None unless the text is an SVG document with a `viewBox`, or a width and a height.
    static std::optional<Picture> Parse(std::string svg);

    /// In canvas units.
    Vec2 Size() const { return size; }
    /// The edges that keep their width when it is drawn in nine slices: `data-slice="left top right bottom"`.
    const Borders& Slices() const { return slices; }

    Bitmap Rasterise(Pixels pixels) const;

private:
    friend class SpriteCache;

    struct Raster {
        int step = 0;
        bool gray = false;
        std::uint64_t lastDrawn = 0;
        std::shared_ptr<Texture> texture;
    };

    std::string svg;
    /// Where the root element's attributes end.
    std::size_t attributesEnd = 0;
    bool hasViewBox = false;
    Vec2 size{0.f};
    Borders slices;
    std::vector<Raster> rasters;
};

} // namespace Engine
