#pragma once

#include "engine/base/Math.h"
#include "engine/render/Bitmap.h"

#include <chrono>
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

    /// Makes letters before they are drawn, for at most `budget`: the common ones, in every face, size and outline that
    /// has been drawn so far. Returns whether any are left to make.
    bool MakeAhead(std::chrono::microseconds budget);
    /// Whether the last drawing needed letters that had not been made yet.
    bool DrewNewLetters() const { return newLettersDrawn > 0; }

    /// Starts afresh if it has grown too large.
    void BeginFrame();
    /// Changes whenever the entries found so far become invalid.
    int Generation() const { return generation; }

private:
    /// The face, pixels to the em and outline of letters that have been drawn.
    struct Style {
        Typeface* face;
        int em;
        int stroke;
    };

    /// Rasterises a letter at `em` pixels to the em, with a stroke of so many pixels, and packs it.
    Entry Make(Typeface& face, char32_t code, int em, int stroke);
    Entry Add(const Bitmap& glyph, Pixels pen, int pixelsPerEm);
    Pixels Allocate(Pixels size);

    std::map<std::tuple<const Typeface*, char32_t, int, int>, Entry> entries;
    std::vector<std::unique_ptr<Texture>> pages;
    Pixels cursor{0};
    int shelfHeight = 0;
    int generation = 0;

    std::vector<Style> styles;
    /// How far making ahead has come: the style, and the letter within it.
    std::size_t aheadStyle = 0;
    std::size_t aheadLetter = 0;
    int newLettersDrawn = 0;
};

} // namespace Engine
