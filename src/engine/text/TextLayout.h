#pragma once

#include "engine/base/Math.h"
#include "engine/text/RichText.h"
#include "engine/text/TextStyle.h"

#include <optional>
#include <span>
#include <vector>

namespace Engine {

class Fonts;
class Picture;
class SpriteCache;
class Typeface;

/// A letter or an inline picture, measured in ems of the text's size.
struct ShapedLetter {
    char32_t code = 0;
    /// None for pictures and line breaks.
    Typeface* face = nullptr;
    Picture* picture = nullptr;
    std::optional<Color> color;
    float scale = 1.f;
    /// Added before it, unless it begins a line.
    float kerning = 0.f;
    float advance = 0.f;

    /// Where its picture goes, in ems of its own size from the pen.
    Rect PictureBounds() const;
};

std::vector<ShapedLetter> ShapeText(std::span<const RichLetter> letters, Font font, Fonts& fonts, SpriteCache& sprites);

/// Where the letters of a text stand in a box whose bottom left corner is the origin.
struct TextLayout {
    struct Place {
        /// In the shaped letters.
        std::size_t index = 0;
        /// On the baseline.
        Vec2 pen{0.f};
    };

    std::vector<Place> places;
    /// After shrinking to fit.
    float fontSize = 0.f;
    int lineCount = 0;
    /// Whether the text leaves the box, or a word had to be split to stay inside.
    bool overflows = false;
};

TextLayout LayOutText(std::span<const ShapedLetter> letters, const TextStyle& style, Vec2 box);

/// How a text measures at its full font size, wrapped at some width if the style wraps.
struct TextMeasure {
    Vec2 size{0.f};
    /// Whether a word had to be split to keep within the width.
    bool splitsWord = false;
};

TextMeasure MeasureText(std::span<const ShapedLetter> letters, const TextStyle& style, float width);

/// Whether letters that measure so, wrapped at the box's width if the style wraps, leave the box or have a word split,
/// as laying them out in it finds; none when only that can tell, as when they may shrink.
std::optional<bool> OverflowsAsMeasured(const TextMeasure& measure, const TextStyle& style, Vec2 box);

} // namespace Engine
