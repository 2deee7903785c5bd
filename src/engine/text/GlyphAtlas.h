#pragma once

#include "engine/base/Math.h"
#include "engine/render/Bitmap.h"

#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace Engine {

class Texture;
class Typeface;

/// Packs rasterised letters into a few large textures, so that a text is drawn in one batch.
class GlyphAtlas {
public:
    struct Entry {
        /// None for a letter without ink.
        Texture* texture = nullptr;
        /// In ems from the pen.
        Rect bounds;
        /// At the corners `bounds.min` and `bounds.max`.
        Rect uv;
    };

    GlyphAtlas();
    ~GlyphAtlas();

    /// A letter that is sharp at so many pixels to the em; with an `outline`, in ems, the stroke around it.
    const Entry& Find(Typeface& face, char32_t code, float pixelsPerEm, float outline);

    /// Starts afresh if it has grown too large.
    void BeginFrame();
    /// Changes whenever the entries found so far become invalid.
    int Generation() const { return generation; }

private:
    Entry Add(const Bitmap& glyph, Pixels pen, int pixelsPerEm);
    Pixels Allocate(Pixels size);

    std::map<std::tuple<const Typeface*, char32_t, int, int>, Entry> entries;
    std::vector<std::unique_ptr<Texture>> pages;
    Pixels cursor{0};
    int shelfHeight = 0;
    int generation = 0;
};

} // namespace Engine
