/*
 * Turns hex colour text into a `Color`: the length picks the form, then `ParseWhole` checks and
 * reads the digits.
 */
#include "engine/base/Parsing.h"

#include <cstdint>

namespace Engine {

std::optional<Color> ParseHexColor(std::string_view text) {
    constexpr std::size_t OpaqueLength = std::string_view("#RRGGBB").size();
    constexpr std::size_t WithAlphaLength = std::string_view("#RRGGBBAA").size();
    if (!text.starts_with('#') || (text.size() != OpaqueLength && text.size() != WithAlphaLength))
        return std::nullopt;
    const auto bits = ParseWhole<std::uint32_t>(text.substr(1), 16);
    if (!bits)
        return std::nullopt;
    if (text.size() == OpaqueLength)
        return Color::Hex(*bits);
    // Opacity is the low byte: "#11223380" leaves 0x112233 as the colour and gives 128 / 255,
    // about 0.5.
    return Color::Hex(*bits >> 8U, static_cast<float>(*bits & 0xFFU) / 255.f);
}

} // namespace Engine
