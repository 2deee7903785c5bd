#pragma once

namespace Engine {

/// `Heading` is the serif face. Its digits come from `Bold`, as its own are old-style.
enum class Font { Body, Bold, Heading };

/// Where a block of text stands in its rectangle, and its lines within the block.
enum class TextAlign { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

/// Everything that decides where a text's letters go.
struct TextStyle {
    Font font = Font::Body;
    /// In canvas units. A line is 1.2 times as high.
    float size = 36.f;
    /// If above 0, text that does not fit shrinks, down to this size.
    float minSize = 0.f;
    TextAlign align = TextAlign::Centre;
    bool wrap = true;
    /// Multiplies the distance between lines.
    float lineSpacing = 1.f;

    bool operator==(const TextStyle&) const = default;
};

} // namespace Engine
