#pragma once

#include "engine/base/Math.h"

#include <charconv>
#include <optional>
#include <string_view>
#include <system_error>

/// Values read from text all or nothing: a text with anything left over gives none.
namespace Engine {

/// The number that the whole text spells, as `std::from_chars` reads it (no blanks, no plus sign). The format is a base
/// for an integer and a `std::chars_format` for a fraction.
template <class Number, class... Format>
std::optional<Number> ParseWhole(std::string_view text, Format... format) {
    Number value{};
    const char* const first = text.data();
    const char* const end = first + text.size();
    const auto [stop, error] = std::from_chars(first, end, value, format...);
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

/// "#RRGGBB", or "#RRGGBBAA" with its opacity.
std::optional<Color> ParseHexColor(std::string_view text);

} // namespace Engine
