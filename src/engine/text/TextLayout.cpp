#include "engine/text/TextLayout.h"

#include "engine/render/SpriteCache.h"
#include "engine/text/Fonts.h"
#include "engine/text/Typeface.h"

#include <algorithm>
#include <limits>

namespace Engine {

namespace {

// In ems. Capitals and digits stand in the middle of their line, so that a centred label looks centred.
constexpr float LineHeight = 1.2f;
constexpr float CapitalHeight = 0.7f;
constexpr float Ascent = (LineHeight + CapitalHeight) / 2.f;
constexpr float PictureHeight = 1.1f;
constexpr float PictureMargin = 0.05f;
/// The first and last lines have this much room without ink, which may stick out of the box.
constexpr float BlankLeading = 0.2f;

/// In canvas units: a text must fit a box that was given its own measured size.
constexpr float Tolerance = 0.05f;
constexpr float ShrinkStep = 0.96f;

struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    /// Without the spaces at its end.
    float width = 0.f;
    float scale = 1.f;
    bool splitsWord = false;
    /// Where the following line begins.
    std::size_t next = 0;
};

bool Fits(Vec2 size, float fontSize, bool splitsWord, Vec2 box) {
    return size.x <= box.x + Tolerance && size.y - BlankLeading * fontSize <= box.y + Tolerance && !splitsWord;
}

/// Lines, and their extent in canvas units.
struct Block {
    std::vector<Line> lines;
    float fontSize = 0.f;
    Vec2 size{0.f};

    bool SplitsWord() const { return std::ranges::any_of(lines, &Line::splitsWord); }
    bool Fits(Vec2 box) const { return Engine::Fits(size, fontSize, SplitsWord(), box); }
};

/// Whether text that does not fit at its full size is shrunk to fit.
bool Shrinks(const TextStyle& style) {
    return style.minSize > 0.f && style.size > style.minSize;
}

bool MayBreakBefore(std::span<const ShapedLetter> letters, std::size_t index) {
    const char32_t before = letters[index - 1].code;
    // A minus sign stays with its number.
    const bool afterHyphen = before == U'-' && index >= 2 && letters[index - 2].code >= U'A';
    return before == U' ' || afterHyphen;
}

Line TakeLine(std::span<const ShapedLetter> letters, std::size_t begin, float maxWidth) {
    std::optional<Line> atLastBreak;
    float pen = 0.f;
    float width = 0.f;
    for (std::size_t index = begin; index < letters.size(); ++index) {
        const ShapedLetter& letter = letters[index];
        if (letter.code == U'\n')
            return {.begin = begin, .end = index, .width = width, .next = index + 1};
        pen += letter.advance + (index > begin ? letter.kerning : 0.f);
        if (letter.code == U' ')
            continue;
        if (width > 0.f && MayBreakBefore(letters, index))
            atLastBreak = {.begin = begin, .end = index, .width = width, .next = index};
        if (width > 0.f && pen > maxWidth)
            return atLastBreak.value_or(
                Line{.begin = begin, .end = index, .width = width, .splitsWord = true, .next = index});
        width = pen;
    }
    return {.begin = begin, .end = letters.size(), .width = width, .next = letters.size()};
}

Block BreakLines(std::span<const ShapedLetter> letters, const TextStyle& style, float fontSize, float width) {
    const float maxWidth = style.wrap ? (width + Tolerance) / fontSize : std::numeric_limits<float>::infinity();
    Block block{.fontSize = fontSize};
    for (std::size_t begin = 0; begin < letters.size(); begin = block.lines.back().next) {
        Line line = TakeLine(letters, begin, maxWidth);
        const auto own = letters.subspan(begin, std::max<std::size_t>(line.end - begin, 1));
        line.scale = std::ranges::max_element(own, {}, &ShapedLetter::scale)->scale;
        const float spacing = line.next < letters.size() ? style.lineSpacing : 1.f;
        block.size.x = std::max(block.size.x, line.width * fontSize);
        block.size.y += LineHeight * line.scale * spacing * fontSize;
        block.lines.push_back(line);
    }
    return block;
}

Block ShrinkToFit(std::span<const ShapedLetter> letters, const TextStyle& style, Vec2 box) {
    Block block = BreakLines(letters, style, style.size, box.x);
    while (style.minSize > 0.f && block.fontSize > style.minSize && !block.Fits(box))
        block = BreakLines(letters, style, std::max(block.fontSize * ShrinkStep, style.minSize), box.x);
    return block;
}

/// The share of the spare room that goes to the left of the text, and above it.
Vec2 SpareShare(TextAlign align) {
    const int index = static_cast<int>(align);
    return Vec2(index % 3, index / 3) * 0.5f;
}

} // namespace

Rect ShapedLetter::PictureBounds() const {
    const Vec2 corner{PictureMargin, (CapitalHeight - PictureHeight) / 2.f};
    return {corner, corner + picture->Size() * (PictureHeight / picture->Size().y)};
}

std::vector<ShapedLetter> ShapeText(std::span<const RichLetter> letters, Font font, Fonts& fonts,
                                    SpriteCache& sprites) {
    std::vector<ShapedLetter> shaped;
    shaped.reserve(letters.size());
    for (const RichLetter& letter : letters) {
        ShapedLetter next{.code = letter.code, .color = letter.color, .scale = letter.scale};
        if (letter.sprite) {
            next.picture = sprites.Find(letter.sprite);
            next.advance = next.picture ? (next.PictureBounds().max.x + PictureMargin) * letter.scale : 0.f;
        } else if (letter.code >= U' ') {
            next.face = &fonts.For(letter.bold && font == Font::Body ? Font::Bold : font, letter.code);
            next.advance = next.face->Advance(letter.code) * letter.scale;
            if (!shaped.empty() && shaped.back().face == next.face)
                next.kerning = next.face->Kerning(shaped.back().code, letter.code) * letter.scale;
        }
        shaped.push_back(next);
    }
    return shaped;
}

TextLayout LayOutText(std::span<const ShapedLetter> letters, const TextStyle& style, Vec2 box) {
    const Block block = ShrinkToFit(letters, style, box);
    TextLayout layout{.fontSize = block.fontSize,
                      .lineCount = static_cast<int>(block.lines.size()),
                      .overflows = !letters.empty() && !block.Fits(box)};
    layout.places.reserve(letters.size());

    const Vec2 share = SpareShare(style.align);
    float top = box.y - (box.y - block.size.y) * share.y;
    for (const Line& line : block.lines) {
        Vec2 pen{(box.x - line.width * block.fontSize) * share.x, top - Ascent * line.scale * block.fontSize};
        for (std::size_t index = line.begin; index < line.end; ++index) {
            if (index > line.begin)
                pen.x += letters[index].kerning * block.fontSize;
            layout.places.push_back({index, pen});
            pen.x += letters[index].advance * block.fontSize;
        }
        top -= LineHeight * line.scale * style.lineSpacing * block.fontSize;
    }
    return layout;
}

TextMeasure MeasureText(std::span<const ShapedLetter> letters, const TextStyle& style, float width) {
    const Block block = BreakLines(letters, style, style.size, width);
    return {block.size, block.SplitsWord()};
}

// Laid out, such letters first break into the same lines as when measured, and are shrunk only if those do not fit.
std::optional<bool> OverflowsAsMeasured(const TextMeasure& measure, const TextStyle& style, Vec2 box) {
    if (Fits(measure.size, style.size, measure.splitsWord, box))
        return false;
    if (Shrinks(style))
        return std::nullopt;
    return true;
}

} // namespace Engine
