#include "engine/widgets/graphics/Text.h"

#include "engine/render/Painter.h"
#include "engine/render/SpriteCache.h"
#include "engine/scene/Node.h"
#include "engine/text/Fonts.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"

#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace Engine {

namespace {

Rect Placed(const Rect& inEms, Vec2 pen, float em) {
    return {pen + inEms.min * em, pen + inEms.max * em};
}

} // namespace

/// What has been worked out for one text in one style. Each stage is redone only when its own inputs change.
class Text::Typesetting {
public:
    /// Letters or outlines placed from the bottom left corner of the box, in the order in which they are drawn. They
    /// are kept in runs that are drawn together, each in one texture and one colour.
    class Quads {
    public:
        /// A run ends where the next begins.
        struct Run {
            std::size_t end = 0;
            Texture* texture = nullptr;
            /// None for the text's own colour.
            std::optional<Color> color;
        };

        bool IsEmpty() const { return cells.empty(); }
        void Clear() {
            cells.clear();
            runs.clear();
        }
        void Reserve(std::size_t count) { cells.reserve(count); }
        void Add(const Rect& rect, const Rect& uv, Texture& texture, const std::optional<Color>& color) {
            if (runs.empty() || runs.back().texture != &texture || runs.back().color != color)
                runs.push_back({cells.size(), &texture, color});
            cells.push_back(
                {{rect.min.x, rect.max.x, uv.min.x, uv.max.x}, {rect.min.y, rect.max.y, uv.min.y, uv.max.y}});
            runs.back().end = cells.size();
        }

        /// Each run in the colour that `shade` gives for its own, or for none.
        template <class Shade>
        void Draw(const Painter& painter, Shade shade) const {
            std::size_t first = 0;
            for (const Run& run : runs) {
                painter.Cells(std::span(cells).subspan(first, run.end - first), shade(run.color), *run.texture);
                first = run.end;
            }
        }

    private:
        std::vector<Painter::Cell> cells;
        std::vector<Run> runs;
    };

    struct InlinePicture {
        Rect rect;
        Picture* picture = nullptr;
    };

    struct Mesh {
        Quads outlines;
        Quads letters;
        std::vector<InlinePicture> pictures;
    };

    Typesetting(const std::vector<RichLetter>& source, const TextStyle& style)
        : fonts(Fonts::Shared()), style(style), letters(ShapeText(source, style.font, fonts, SpriteCache::Shared())) {}

    /// The layout asks each text for its width and then for its height at some width, again in every pass.
    Vec2 Measure(float width) {
        std::optional<Measured>& kept = std::isinf(width) ? unwrapped : wrapped;
        if (!kept || kept->width != width)
            kept = Measured{width, MeasureText(letters, style, width)};
        return kept->measure.size;
    }

    /// As laying it out in the box finds, but from its measures when they tell, so that the survey learns whether a
    /// text out of sight may reach into sight without laying it out.
    bool OverflowsIn(Vec2 newBox) {
        if (box == newBox)
            return layout.overflows;
        if (letters.empty())
            return false;
        // Without wrapping, the width measured at makes no difference.
        const std::optional<Measured>& kept = style.wrap || !unwrapped ? wrapped : unwrapped;
        if (kept && (!style.wrap || kept->width == newBox.x)) {
            if (const std::optional<bool> overflows = OverflowsAsMeasured(kept->measure, style, newBox))
                return *overflows;
        }
        return LayoutIn(newBox).overflows;
    }

    const TextLayout& LayoutIn(Vec2 newBox) {
        if (box != newBox) {
            box = newBox;
            layout = LayOutText(letters, style, newBox);
            meshInputs.reset();
        }
        return layout;
    }

    const Mesh& MeshIn(Vec2 newBox, float pixelsPerUnit, float outlineWidth) {
        LayoutIn(newBox);
        const GlyphAtlas& atlas = fonts.Atlas();
        const MeshInputs inputs{pixelsPerUnit, outlineWidth, atlas.Generation()};
        if (meshInputs != inputs) {
            // What the atlas gave for the letters stays good however the text is laid out, as long as their size is
            // the same. It is kept from the second mesh on, as most texts are drawn in one layout at one scale.
            const bool again = glyphInputs == inputs;
            if (!again)
                glyphs.clear();
            meshInputs = inputs;
            glyphInputs = inputs;
            GoThroughGlyphs(true, true, again);
        } else if (standInsSince && *standInsSince != atlas.Arrivals() && GoThroughGlyphs(true, false, true)) {
            GoThroughGlyphs(false, true, true);
        }
        return mesh;
    }

private:
    struct Measured {
        float width;
        TextMeasure measure;
    };

    struct MeshInputs {
        float pixelsPerUnit;
        float outlineWidth;
        int atlasGeneration;

        bool operator==(const MeshInputs&) const = default;
    };

    static bool HasGlyph(const ShapedLetter& letter) { return letter.face && letter.code != U' '; }

    /// What the atlas gave for a letter or its outline at so many pixels to the em.
    struct Glyph {
        GlyphAtlas::Entry entry;
        /// In the shaped letters.
        std::size_t letter = 0;
        float pixelsPerEm = 0.f;

        bool operator==(const Glyph& other) const {
            return letter == other.letter && pixelsPerEm == other.pixelsPerEm && entry.texture == other.entry.texture &&
                   entry.bounds == other.entry.bounds && entry.uv == other.entry.uv &&
                   entry.isStandIn == other.entry.isStandIn;
        }
    };

    /// Goes through the letters and outlines in the order in which they are drawn. With `lookUp` it looks up each
    /// unless it was found made at the same size: with `keep` that stays as it is until the atlas starts afresh, so
    /// that as letters join the atlas only stand-ins are looked up again, and a text laid out anew looks up none.
    /// Returns whether any was found other than before. With `build` it makes the mesh of what was found.
    bool GoThroughGlyphs(bool lookUp, bool build, bool keep) {
        GlyphAtlas& atlas = fonts.Atlas();
        const bool outlined = meshInputs->outlineWidth > 0.f;
        if (lookUp) {
            standInsSince.reset();
            if (keep && glyphs.empty())
                glyphs.reserve(layout.places.size() * (outlined ? 2 : 1));
        }
        if (build) {
            // Room for a quad a letter at once, and kept while stand-ins are replaced, rather than grown letter by
            // letter.
            mesh.outlines.Clear();
            mesh.letters.Clear();
            mesh.pictures.clear();
            if (outlined)
                mesh.outlines.Reserve(layout.places.size());
            mesh.letters.Reserve(layout.places.size());
        }
        bool changed = false;
        std::size_t next = 0;
        const auto lookedUp = [&](std::size_t index, float pixelsPerEm, float outline) -> GlyphAtlas::Entry {
            const std::size_t slot = next++;
            if (!lookUp)
                return glyphs[slot].entry;
            if (keep && slot < glyphs.size()) {
                const Glyph& kept = glyphs[slot];
                if (kept.letter == index && kept.pixelsPerEm == pixelsPerEm && !kept.entry.isStandIn)
                    return kept.entry;
            }
            const ShapedLetter& letter = letters[index];
            const GlyphAtlas::Entry found = atlas.Find(*letter.face, letter.code, pixelsPerEm, outline);
            if (found.isStandIn)
                standInsSince = atlas.Arrivals();
            if (!keep)
                return found;
            const Glyph glyph{found, index, pixelsPerEm};
            if (slot == glyphs.size()) {
                glyphs.push_back(glyph);
                changed = true;
            } else if (glyphs[slot] != glyph) {
                glyphs[slot] = glyph;
                changed = true;
            }
            return found;
        };
        for (const TextLayout::Place& place : layout.places) {
            const ShapedLetter& letter = letters[place.index];
            const float em = layout.fontSize * letter.scale;
            if (build && letter.picture)
                mesh.pictures.push_back({Placed(letter.PictureBounds(), place.pen, em), letter.picture});
            if (!HasGlyph(letter))
                continue;
            const float pixelsPerEm = em * meshInputs->pixelsPerUnit;
            const auto add = [&](Quads& quads, float outline) {
                const GlyphAtlas::Entry glyph = lookedUp(place.index, pixelsPerEm, outline);
                if (build && glyph.texture)
                    quads.Add(Placed(glyph.bounds, place.pen, em), glyph.uv, *glyph.texture, letter.color);
            };
            if (outlined)
                add(mesh.outlines, meshInputs->outlineWidth / style.size);
            add(mesh.letters, 0.f);
        }
        return changed;
    }

    Fonts& fonts;
    TextStyle style;
    std::vector<ShapedLetter> letters;
    std::optional<Measured> unwrapped;
    std::optional<Measured> wrapped;
    std::optional<Vec2> box;
    TextLayout layout;
    std::optional<MeshInputs> meshInputs;
    /// Letters that are still being made are drawn as stand-ins until others join the atlas.
    std::optional<int> standInsSince;
    /// What the atlas gave for each letter and outline, in the order in which they are drawn.
    std::vector<Glyph> glyphs;
    /// Those that the glyphs were found for.
    std::optional<MeshInputs> glyphInputs;
    Mesh mesh;
};

Text::Text(std::string text, const TextStyle& style, const Color& color) : text(std::move(text)), style(style) {
    SetColor(color);
    CheckSprites();
}

Text::~Text() = default;

void Text::SetText(std::string value) {
    if (value == text)
        return;
    text = std::move(value);
    CheckSprites();
    Invalidate();
}

std::string Text::PlainText() const {
    return rich ? StripRichText(text) : text;
}

void Text::SetRichText(bool value) {
    if (std::exchange(rich, value) != value)
        Invalidate();
}

void Text::SetStyle(const TextStyle& value) {
    if (std::exchange(style, value) != value)
        Invalidate();
}

void Text::SetOutline(float width, const Color& color) {
    outlineWidth = width;
    outlineColor = color;
}

void Text::ShapeAhead(std::string_view other) const {
    ShapeText(rich ? ParseRichText(other) : ParsePlainText(other), style.font, Fonts::Shared(), SpriteCache::Shared());
}

float Text::PreferredWidth() const {
    return Typeset().Measure(std::numeric_limits<float>::infinity()).x;
}

float Text::PreferredHeight(float width) const {
    return Typeset().Measure(width).y;
}

bool Text::Overflows() const {
    return Typeset().OverflowsIn(GetNode().Size());
}

float Text::FittedFontSize() const {
    return Layout().fontSize;
}

int Text::LineCount() const {
    return Layout().lineCount;
}

float Text::Overhang() const {
    return Overflows() ? Unbounded : style.size;
}

void Text::Draw(Painter& painter) {
    if (text.empty())
        return;
    const Rect rect = GetNode().LocalRect();
    const auto& mesh = Typeset().MeshIn(rect.Size(), painter.PixelsPerUnit(), outlineWidth);
    // Until its letters are made, a new text may have nothing to draw.
    if (mesh.outlines.IsEmpty() && mesh.letters.IsEmpty() && mesh.pictures.empty())
        return;
    const Painter inBox = painter.WithTransform({.origin = rect.min});
    const Color fade = Color::White().WithAlpha(Alpha());
    // An outline reaches under its letter, so it fades faster lest it show through.
    const auto outlineIn = [&](float alpha) {
        return inBox.Shade(outlineColor.WithAlpha(outlineColor.a * alpha * alpha));
    };
    // Letters that keep the text's own colours are shaded once.
    const Pixel outline = outlineIn(Alpha());
    const Pixel letter = inBox.Shade(GetColor());

    mesh.outlines.Draw(inBox,
                       [&](const std::optional<Color>& own) { return own ? outlineIn(Alpha() * own->a) : outline; });
    mesh.letters.Draw(inBox, [&](const std::optional<Color>& own) { return own ? inBox.Shade(*own * fade) : letter; });
    for (const auto& [place, picture] : mesh.pictures)
        inBox.Quad(place, inBox.Shade(fade), &inBox.Raster(*picture, place.Height() / picture->Size().y));
}

void Text::ReadyToDraw(float pixelsPerUnit) const {
    if (text.empty())
        return;
    // As drawing and the survey measure it.
    if (pixelsPerUnit > 0.f)
        Typeset().MeshIn(GetNode().LocalRect().Size(), pixelsPerUnit, outlineWidth);
    Layout();
}

void Text::Invalidate() {
    typesetting.reset();
    OnPreferredSizeChanged.Raise(GetNode());
}

// A missing picture is reported even if the text is never drawn.
void Text::CheckSprites() const {
    if (!rich || text.find("<sprite") == std::string::npos)
        return;
    for (const RichLetter& letter : ParseRichText(text))
        SpriteCache::Shared().Find(letter.sprite);
}

Text::Typesetting& Text::Typeset() const {
    if (!typesetting)
        typesetting = std::make_unique<Typesetting>(rich ? ParseRichText(text) : ParsePlainText(text), style);
    return *typesetting;
}

const TextLayout& Text::Layout() const {
    return Typeset().LayoutIn(GetNode().Size());
}

} // namespace Engine
