#include "engine/text/RichText.h"

#include "engine/text/Utf8.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <utility>

namespace Engine {

namespace {

constexpr std::array<std::pair<std::string_view, std::uint32_t>, 10> NamedColors{{{"black", 0x000000},
                                                                                  {"white", 0xFFFFFF},
                                                                                  {"gray", 0x9A9A9A},
                                                                                  {"grey", 0x9A9A9A},
                                                                                  {"red", 0xFF5A50},
                                                                                  {"orange", 0xFF9A30},
                                                                                  {"yellow", 0xFFE04A},
                                                                                  {"green", 0x6FDC6A},
                                                                                  {"blue", 0x5AA8FF},
                                                                                  {"purple", 0xB97AFF}}};

/// What follows `key` in a tag, without quotes; none if the tag is another.
std::optional<std::string_view> ValueOf(std::string_view tag, std::string_view key) {
    if (!tag.starts_with(key))
        return std::nullopt;
    tag.remove_prefix(key.size());
    const bool quoted = tag.size() >= 2 && (tag.front() == '"' || tag.front() == '\'') && tag.back() == tag.front();
    return quoted ? tag.substr(1, tag.size() - 2) : tag;
}

std::optional<Color> ParseColor(std::string_view text) {
    for (const auto& [name, rgb] : NamedColors) {
        if (name == text)
            return Color::Hex(rgb);
    }
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    std::uint32_t bits = 0;
    const char* const end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        return std::nullopt;
    return text.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8U, static_cast<float>(bits & 0xFFU) / 255.f);
}

std::optional<float> ParsePercentage(std::string_view text) {
    if (!text.ends_with('%'))
        return std::nullopt;
    float percent = 0.f;
    // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): the number ends where the percent sign begins
    if (std::from_chars(text.data(), &text.back(), percent, std::chars_format::fixed).ptr != &text.back())
        return std::nullopt;
    return percent > 0.f && std::isfinite(percent) ? std::optional(percent / 100.f) : std::nullopt;
}

template <class T>
bool Open(std::vector<T>& stack, const std::optional<T>& value) {
    if (value)
        stack.push_back(*value);
    return value.has_value();
}

template <class T>
void Close(std::vector<T>& stack) {
    if (!stack.empty())
        stack.pop_back();
}

class Parser {
public:
    std::vector<RichLetter> Read(std::string_view text, bool withTags) && {
        letters.reserve(text.size());
        while (!text.empty()) {
            if (withTags && TakeTag(text))
                continue;
            if (const char32_t code = Utf8::Take(text); code != U'\r')
                Add(code == U'\t' ? U' ' : code);
        }
        return std::move(letters);
    }

private:
    bool TakeTag(std::string_view& text) {
        const auto end = text.starts_with('<') ? text.find('>') : std::string_view::npos;
        if (end == std::string_view::npos || !Apply(text.substr(1, end - 1)))
            return false;
        text.remove_prefix(end + 1);
        return true;
    }

    bool Apply(std::string_view tag) {
        if (const auto color = ValueOf(tag, "color="))
            return Open(colors, ParseColor(*color));
        if (const auto size = ValueOf(tag, "size="))
            return Open(scales, ParsePercentage(*size));

        if (const auto name = ValueOf(tag, "sprite name="))
            Add(0, Sprite(std::string("inline/").append(*name)));
        else if (tag == "/color")
            Close(colors);
        else if (tag == "/size")
            Close(scales);
        else if (tag == "b")
            ++boldDepth;
        else if (tag == "/b")
            boldDepth = std::max(boldDepth - 1, 0);
        else if (tag == "br")
            Add(U'\n');
        else
            return false;
        return true;
    }

    void Add(char32_t code, Sprite sprite = {}) {
        letters.push_back({.code = code,
                           .sprite = std::move(sprite),
                           .color = colors.empty() ? std::nullopt : std::optional(colors.back()),
                           .scale = scales.empty() ? 1.f : scales.back(),
                           .bold = boldDepth > 0});
    }

    std::vector<RichLetter> letters;
    std::vector<Color> colors;
    std::vector<float> scales;
    int boldDepth = 0;
};

} // namespace

std::vector<RichLetter> ParseRichText(std::string_view text) {
    return Parser().Read(text, true);
}

std::vector<RichLetter> ParsePlainText(std::string_view text) {
    return Parser().Read(text, false);
}

std::string StripRichText(std::string_view text) {
    std::string plain;
    for (const RichLetter& letter : ParseRichText(text)) {
        if (!letter.sprite)
            Utf8::Append(plain, letter.code);
    }
    return plain;
}

} // namespace Engine
