#pragma once

#include "engine/base/Assets.h"
#include "engine/base/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// One letter or inline picture, with the style that the tags around it give it.
struct RichLetter {
    char32_t code = 0;
    /// If set, the letter is this picture.
    Sprite sprite;
    /// None takes the text's own colour.
    std::optional<Color> color;
    float scale = 1.f;
    bool bold = false;
};

/// Reads UTF-8 text with the tags `<color=red>`, `<color=#RRGGBB>`, `<color=#RRGGBBAA>`, `<size=80%>`, `<b>`, `<br>`
/// and `<sprite name=x>`, which is the sprite "inline/x". Values may be quoted, tags nest, and one left open lasts to
/// the end. Anything else in angle brackets is shown as it is written.
std::vector<RichLetter> ParseRichText(std::string_view text);

/// Reads UTF-8 text in which nothing is a tag.
std::vector<RichLetter> ParsePlainText(std::string_view text);

/// The text as a player reads it: without its tags and pictures.
std::string StripRichText(std::string_view text);

} // namespace Engine
