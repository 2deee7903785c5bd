#include "engine/widgets/graphics/Text.h"

#include "engine/render/Painter.h"
#include "engine/render/SpriteCache.h"
#include "engine/scene/Node.h"
#include "engine/text/Fonts.h"
#include "engine/text/TextLayout.h"

#include <cmath>
#include <limits>
#include <optional>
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
    /// A letter or its outline, placed from the bottom left corner of the box.
    struct Quad {
        Rect rect;
        Rect uv;
        Texture* texture = nullptr;
        std::optional<Color> color;
    };

    struct InlinePicture {
        Rect rect;
        Picture* picture = nullptr;
    };

    struct Mesh {
        std::vector<Quad> outlines;
        std::vector<Quad> letters;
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
        if (meshInputs != inputs || (standInsSince && *standInsSince != atlas.Arrivals())) {
            meshInputs = inputs;
            standInsSince.reset();
            // Room for a quad a letter at once, and kept while stand-ins are replaced, rather than grown letter by
            // letter.
            mesh.outlines.clear();
            mesh.letters.clear();
            mesh.pictures.clear();
            if (outlineWidth > 0.f)
                mesh.outlines.reserve(layout.places.size());
            mesh.letters.reserve(layout.places.size());
            for (const TextLayout::Place& place : layout.places)
                AddToMesh(letters[place.index], place.pen);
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

    void AddToMesh(const ShapedLetter& letter, Vec2 pen) {
        const float em = layout.fontSize * letter.scale;
        if (letter.picture)
            mesh.pictures.push_back({Placed(letter.PictureBounds(), pen, em), letter.picture});
        if (!letter.face || letter.code == U' ')
            return;

        const auto add = [&](std::vector<Quad>& quads, float outline) {
            const GlyphAtlas::Entry glyph =
                fonts.Atlas().Find(*letter.face, letter.code, em * meshInputs->pixelsPerUnit, outline);
            if (glyph.isStandIn)
                standInsSince = fonts.Atlas().Arrivals();
            if (glyph.texture)
                quads.push_back({Placed(glyph.bounds, pen, em), glyph.uv, glyph.texture, letter.color});
        };
        if (meshInputs->outlineWidth > 0.f)
            add(mesh.outlines, meshInputs->outlineWidth / style.size);
        add(mesh.letters, 0.f);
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
    if (mesh.outlines.empty() && mesh.letters.empty() && mesh.pictures.empty())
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

    for (const auto& quad : mesh.outlines)
        inBox.Quad(quad.rect, quad.color ? outlineIn(Alpha() * quad.color->a) : outline, quad.texture, quad.uv);
    for (const auto& quad : mesh.letters)
        inBox.Quad(quad.rect, quad.color ? inBox.Shade(*quad.color * fade) : letter, quad.texture, quad.uv);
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
