#include "engine/text/GlyphAtlas.h"

#include "engine/render/Resolution.h"
#include "engine/render/Texture.h"
#include "engine/text/Fonts.h"
#include "engine/text/Typeface.h"

#include <algorithm>
#include <span>
#include <string_view>

namespace Engine {

namespace {

constexpr int PageSize = 1024;
constexpr std::size_t MaxPages = 12;
constexpr float SmallestEm = 8.f;
constexpr float LargestEm = 360.f;
constexpr float WidestOutline = 0.4f;
/// Clear pixels around each letter, which let its edge fade out when it is filtered.
constexpr int Margin = 2;
/// Making ahead stops here, so that it never makes the atlas start afresh.
constexpr std::size_t PagesMadeAhead = MaxPages / 2;
constexpr std::size_t LettersAShare = 25;

struct Ink {
    Pixels corner{0};
    Pixels size{0};
};

Ink FindInk(const Bitmap& glyph) {
    Pixels min = glyph.Size();
    Pixels max(-1);
    for (int y = 0; y < glyph.Size().y; ++y) {
        const Pixel* const row = glyph.Row(y);
        for (int x = 0; x < glyph.Size().x; ++x) {
            if (row[x].a == 0)
                continue;
            min = {std::min(min.x, x), std::min(min.y, y)};
            max = {std::max(max.x, x), y};
        }
    }
    return max.x < 0 ? Ink{} : Ink{min, max - min + 1};
}

} // namespace

GlyphAtlas::GlyphAtlas() = default;

GlyphAtlas::~GlyphAtlas() = default;

const GlyphAtlas::Entry& GlyphAtlas::Find(Typeface& face, char32_t code, float pixelsPerEm, float outline) {
    const Style style = StyleFor(face, pixelsPerEm, outline);
    const auto [entry, isNew] = entries.try_emplace({&face, code, style.em, style.stroke});
    if (isNew) {
        ++newLettersDrawn;
        Note(style);
        entry->second = Make(face, code, style.em, style.stroke);
    }
    return entry->second;
}

bool GlyphAtlas::MakeAhead(std::chrono::microseconds budget) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + budget;
    if (pixelsPerUnit > 0.f) {
        for (const Expected& each : expected)
            Note(StyleFor(*each.face, each.size * pixelsPerUnit, each.outline));
    }
    // A share of the letters in every style before the next share in any, so that what is made first is what text
    // uses most; a style keeps its size for a whole share, as changing it costs the font its cached letters.
    if (aheadShare == 0 && aheadStyle == 0 && aheadLetter == 0)
        roundStyles = styles.size();
    while (pages.size() < PagesMadeAhead && !styles.empty()) {
        if (aheadShare >= CommonLetters.size()) {
            // A style that appeared during the round has missed the shares before it.
            if (roundStyles == styles.size())
                break;
            roundStyles = styles.size();
            aheadShare = aheadStyle = aheadLetter = 0;
            continue;
        }
        if (aheadStyle == styles.size()) {
            aheadStyle = 0;
            aheadShare += LettersAShare;
            aheadLetter = aheadShare;
            continue;
        }
        if (aheadLetter == std::min(aheadShare + LettersAShare, CommonLetters.size())) {
            ++aheadStyle;
            aheadLetter = aheadShare;
            continue;
        }
        if (Clock::now() >= end)
            return true;
        const Style style = styles[aheadStyle];
        const char32_t code = CommonLetters[aheadLetter++];
        if (!entries.contains({style.face, code, style.em, style.stroke}) && style.face->Has(code))
            entries.emplace(Key{style.face, code, style.em, style.stroke},
                            Make(*style.face, code, style.em, style.stroke));
    }
    return false;
}

void GlyphAtlas::Expect(Typeface& face, float size, float outline) {
    const auto same = [&](const Expected& each) {
        return each.face == &face && each.size == size && each.outline == outline;
    };
    if (std::ranges::none_of(expected, same))
        expected.push_back({&face, size, outline});
}

void GlyphAtlas::BeginFrame(float framePixelsPerUnit) {
    pixelsPerUnit = framePixelsPerUnit;
    newLettersDrawn = 0;
    if (pages.size() <= MaxPages)
        return;
    entries.clear();
    pages.clear();
    styles.clear();
    aheadShare = aheadStyle = aheadLetter = roundStyles = 0;
    ++generation;
}

GlyphAtlas::Style GlyphAtlas::StyleFor(Typeface& face, float pixelsPerEm, float outline) {
    const float wanted = Clamp(pixelsPerEm * Resolution::Oversampling, SmallestEm, LargestEm);
    const int em = Resolution::PixelsAt(Resolution::StepFor(wanted));
    const int stroke =
        outline > 0.f ? std::max(RoundToInt(std::min(outline, WidestOutline) * static_cast<float>(em)), 1) : 0;
    return {&face, em, stroke};
}

void GlyphAtlas::Note(const Style& style) {
    if (std::ranges::find(styles, style) == styles.end())
        styles.push_back(style);
}

GlyphAtlas::Entry GlyphAtlas::Make(Typeface& face, char32_t code, int em, int stroke) {
    const Typeface::Glyph glyph = face.Rasterise(code, em, stroke);
    return Add(glyph.bitmap, glyph.pen, em);
}

GlyphAtlas::Entry GlyphAtlas::Add(const Bitmap& glyph, Pixels pen, int pixelsPerEm) {
    const Ink ink = FindInk(glyph);
    const Pixels size = ink.size + 2 * Margin;
    if (ink.size.x == 0 || size.x > PageSize || size.y > PageSize)
        return {};

    const Pixels place = Allocate(size);
    Coverage& page = pages.back()->Edit({place.y, place.y + size.y});
    for (int y = 0; y < ink.size.y; ++y)
        std::ranges::transform(std::span(glyph.Row(ink.corner.y + y) + ink.corner.x, ink.size.x),
                               page.Row(place.y + Margin + y) + place.x + Margin, &Pixel::a);

    const Vec2 topLeft = Vec2(ink.corner - Margin - pen) / static_cast<float>(pixelsPerEm);
    const Vec2 bottomRight = topLeft + Vec2(size) / static_cast<float>(pixelsPerEm);
    constexpr float Texel = 1.f / PageSize;
    return {.texture = pages.back().get(),
            .bounds = {{topLeft.x, -bottomRight.y}, {bottomRight.x, -topLeft.y}},
            .uv = {Vec2(place.x, place.y + size.y) * Texel, Vec2(place.x + size.x, place.y) * Texel}};
}

Pixels GlyphAtlas::Allocate(Pixels size) {
    if (cursor.x + size.x > PageSize) {
        cursor = {0, cursor.y + shelfHeight};
        shelfHeight = 0;
    }
    if (pages.empty() || cursor.y + size.y > PageSize) {
        pages.push_back(std::make_unique<Texture>(Coverage(Pixels(PageSize))));
        cursor = Pixels(0);
        shelfHeight = 0;
    }
    const Pixels place = cursor;
    cursor.x += size.x;
    shelfHeight = std::max(shelfHeight, size.y);
    return place;
}

} // namespace Engine
