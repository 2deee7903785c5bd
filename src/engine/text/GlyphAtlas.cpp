#include "engine/text/GlyphAtlas.h"

#include "engine/render/Resolution.h"
#include "engine/render/Texture.h"
#include "engine/text/Fonts.h"
#include "engine/text/Typeface.h"

#include <algorithm>
#include <span>
#include <string_view>
#include <utility>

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
/// Letters made ahead in the background wait in so short a queue that a letter drawn meanwhile is not held up long.
constexpr std::size_t QueuedAhead = 16;
/// So many made in the background join the atlas in a frame at most, so that a burst of them costs no frame much.
constexpr std::size_t ArrivalsAFrame = 48;

/// The smallest rectangle that holds every pixel with ink.
struct InkedArea {
    Pixels corner{0};
    Pixels size{0};
};

InkedArea FindInk(const Bitmap& glyph) {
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
    return max.x < 0 ? InkedArea{} : InkedArea{min, max - min + 1};
}

} // namespace

GlyphAtlas::GlyphAtlas() = default;

GlyphAtlas::Entry GlyphAtlas::Find(Typeface& face, char32_t code, float pixelsPerEm, float outline) {
    const Style style = StyleFor(face, pixelsPerEm, outline);
    const Key key{&face, code, style.em, style.stroke};
    const Sized* const sized = SizedAs(key);
    if (sized && sized->made)
        return sized->entry;

    ++newLettersDrawn;
    // One on its way was noted and handed over when it was first asked for.
    if (sized)
        return StandInFor(key);
    Note(style);
    if (!making)
        return Keep(key, Make(face, code, style.em, style.stroke));
    Queue(style, code);
    return StandInFor(key);
}

// One thread, which also clears the next page: a job makes the letters handed over when it began, so the page waits
// for no letter asked for after it.
void GlyphAtlas::MakeInBackground() {
    if (making)
        return;
    making.emplace(&GlyphAtlas::MakeInk, 1);
    if (!sparePage.valid())
        sparePage = making->Run([] { return Coverage(Pixels(PageSize)); });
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
        if (making ? making->OnTheirWay() >= QueuedAhead : Clock::now() >= end)
            return true;
        const Style style = styles[aheadStyle];
        const char32_t code = CommonLetters[aheadLetter++];
        const Key key{style.face, code, style.em, style.stroke};
        if (SizedAs(key) || !style.face->Has(code))
            continue;
        if (making)
            Queue(style, code);
        else
            Keep(key, Make(*style.face, code, style.em, style.stroke));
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
    if (making)
        TakeInMade();
    if (pages.size() <= MaxPages)
        return;
    // Those on their way stay known as such, so that none is handed over again.
    for (auto letter = entries.begin(); letter != entries.end();) {
        std::erase_if(letter->second, [](const Sized& sized) { return sized.made; });
        letter = letter->second.empty() ? entries.erase(letter) : std::next(letter);
    }
    pages.clear();
    styles.clear();
    aheadShare = aheadStyle = aheadLetter = roundStyles = 0;
    ++generation;
}

GlyphAtlas::Style GlyphAtlas::StyleFor(Typeface& face, float pixelsPerEm, float outline) {
    for (const Sizing& sizing : lastSizings) {
        if (sizing.pixelsPerEm == pixelsPerEm && sizing.outline == outline)
            return {&face, sizing.em, sizing.stroke};
    }
    const float wanted = Clamp(pixelsPerEm * Resolution::Oversampling, SmallestEm, LargestEm);
    const int em = Resolution::PixelsAt(Resolution::StepFor(wanted));
    const int stroke =
        outline > 0.f ? std::max(RoundToInt(std::min(outline, WidestOutline) * static_cast<float>(em)), 1) : 0;
    lastSizings = {Sizing{pixelsPerEm, outline, em, stroke}, lastSizings[0]};
    return {&face, em, stroke};
}

void GlyphAtlas::Note(const Style& style) {
    if (std::ranges::find(styles, style) == styles.end())
        styles.push_back(style);
}

GlyphAtlas::Entry GlyphAtlas::Make(Typeface& face, char32_t code, int em, int stroke) {
    const Typeface::Glyph glyph = face.Rasterise(code, em, stroke);
    return Add(CutOut(glyph.bitmap, glyph.pen), em);
}

void GlyphAtlas::Queue(const Style& style, char32_t code) {
    Keep({style.face, code, style.em, style.stroke}, {}, false);
    making->Hand({style, code});
}

GlyphAtlas::Ink GlyphAtlas::MakeInk(const Order& order) {
    const Typeface::Glyph glyph =
        order.style.face->RasteriseInBackground(order.code, order.style.em, order.style.stroke);
    return CutOut(glyph.bitmap, glyph.pen);
}

void GlyphAtlas::TakeInMade() {
    bool joined = false;
    making->TakeIn(
        [this, &joined](const Order& order, const Ink& ink) {
            // One that failed arrives without ink. Those of a frame are one arrival, counted before a failure is
            // thrown.
            Keep({order.style.face, order.code, order.style.em, order.style.stroke}, Add(ink, order.style.em));
            if (!std::exchange(joined, true))
                ++arrivals;
        },
        ArrivalsAFrame);
}

GlyphAtlas::Entry GlyphAtlas::StandInFor(const Key& key) const {
    const auto& [face, code, em, stroke] = key;
    // The same letter at another size, with an outline as wide for its size, of which the largest is the sharpest.
    const Sized* standIn = nullptr;
    if (const auto letter = entries.find({face, code}); letter != entries.end()) {
        for (const Sized& each : letter->second) {
            const bool outlinedAlike =
                stroke == 0 ? each.stroke == 0 : each.stroke > 0 && std::abs(each.stroke * em - stroke * each.em) <= em;
            if (outlinedAlike && each.made && each.entry.texture &&
                (!standIn || std::pair(each.em, each.stroke) > std::pair(standIn->em, standIn->stroke)))
                standIn = &each;
        }
    }
    Entry drawn = standIn ? standIn->entry : Entry{};
    drawn.isStandIn = true;
    return drawn;
}

const GlyphAtlas::Sized* GlyphAtlas::SizedAs(const Key& key) const {
    const auto& [face, code, em, stroke] = key;
    const auto letter = entries.find({face, code});
    if (letter == entries.end())
        return nullptr;
    const auto sized =
        std::ranges::find_if(letter->second, [&](const Sized& each) { return each.em == em && each.stroke == stroke; });
    return sized != letter->second.end() ? &*sized : nullptr;
}

const GlyphAtlas::Entry& GlyphAtlas::Keep(const Key& key, const Entry& entry, bool made) {
    const auto& [face, code, em, stroke] = key;
    std::vector<Sized>& sizes = entries[{face, code}];
    const auto sized =
        std::ranges::find_if(sizes, [&](const Sized& each) { return each.em == em && each.stroke == stroke; });
    if (sized == sizes.end())
        return sizes.emplace_back(em, stroke, entry, made).entry;
    *sized = {em, stroke, entry, made};
    return sized->entry;
}

GlyphAtlas::Ink GlyphAtlas::CutOut(const Bitmap& glyph, Pixels pen) {
    const InkedArea inked = FindInk(glyph);
    Ink ink{Coverage(inked.size), pen - inked.corner};
    for (int y = 0; y < inked.size.y; ++y)
        std::ranges::transform(std::span(glyph.Row(inked.corner.y + y) + inked.corner.x, inked.size.x),
                               ink.coverage.Row(y), &Pixel::a);
    return ink;
}

GlyphAtlas::Entry GlyphAtlas::Add(const Ink& ink, int pixelsPerEm) {
    const Pixels inked = ink.coverage.Size();
    const Pixels size = inked + 2 * Margin;
    if (inked.x == 0 || size.x > PageSize || size.y > PageSize)
        return {};

    const Pixels place = Allocate(size);
    Coverage& page = pages.back()->Edit({place.y, place.y + size.y});
    for (int y = 0; y < inked.y; ++y)
        std::ranges::copy(std::span(ink.coverage.Row(y), inked.x), page.Row(place.y + Margin + y) + place.x + Margin);

    const Vec2 topLeft = Vec2(-Margin - ink.pen) / static_cast<float>(pixelsPerEm);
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
        pages.push_back(std::make_unique<Texture>(NewPage()));
        cursor = Pixels(0);
        shelfHeight = 0;
    }
    const Pixels place = cursor;
    cursor.x += size.x;
    shelfHeight = std::max(shelfHeight, size.y);
    return place;
}

Coverage GlyphAtlas::NewPage() {
    if (!making)
        return Coverage(Pixels(PageSize));
    Coverage page = sparePage.get();
    sparePage = making->Run([] { return Coverage(Pixels(PageSize)); });
    return page;
}

} // namespace Engine
