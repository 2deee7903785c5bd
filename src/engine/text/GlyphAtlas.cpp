#include "engine/text/GlyphAtlas.h"

#include "engine/render/Resolution.h"
#include "engine/render/Texture.h"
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
/// Those made ahead, most used first.
constexpr std::u32string_view CommonLetters =
    U"eotarsnihldcum.gwyfpbk0vSTCFBDAMHWxIERGYOPVNLKUzqjJQXZ123456789,!'?:%()-+/";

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
    const float wanted = Clamp(pixelsPerEm * Resolution::Oversampling, SmallestEm, LargestEm);
    const int em = Resolution::PixelsAt(Resolution::StepFor(wanted));
    const int stroke =
        outline > 0.f ? std::max(RoundToInt(std::min(outline, WidestOutline) * static_cast<float>(em)), 1) : 0;

    const auto [entry, isNew] = entries.try_emplace({&face, code, em, stroke});
    if (isNew) {
        ++newLettersDrawn;
        if (!std::ranges::any_of(styles, [&](const Style& style) {
                return style.face == &face && style.em == em && style.stroke == stroke;
            }))
            styles.push_back({&face, em, stroke});
        entry->second = Make(face, code, em, stroke);
    }
    return entry->second;
}

bool GlyphAtlas::MakeAhead(std::chrono::microseconds budget) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + budget;
    while (aheadStyle < styles.size() && pages.size() < PagesMadeAhead) {
        if (aheadLetter == CommonLetters.size()) {
            ++aheadStyle;
            aheadLetter = 0;
            continue;
        }
        if (Clock::now() >= end)
            return true;
        const Style style = styles[aheadStyle];
        const char32_t code = CommonLetters[aheadLetter++];
        if (!entries.contains({style.face, code, style.em, style.stroke}) && style.face->Has(code))
            entries.emplace(std::tuple{style.face, code, style.em, style.stroke},
                            Make(*style.face, code, style.em, style.stroke));
    }
    return false;
}

void GlyphAtlas::BeginFrame() {
    newLettersDrawn = 0;
    if (pages.size() <= MaxPages)
        return;
    entries.clear();
    pages.clear();
    styles.clear();
    aheadStyle = 0;
    aheadLetter = 0;
    ++generation;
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
