#include "utility/serialization/Archive.h"

#include <charconv>

namespace Utility::Serialization {
namespace {

std::string ColorText(const Engine::Color& color) {
    const auto byte = [](float channel) { return Engine::RoundToInt(Engine::Clamp01(channel) * 255.f); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

std::optional<Engine::Color> ParseColor(std::string_view text) {
    const bool hasAlpha = text.size() == std::string_view("#RRGGBBAA").size();
    if (!text.starts_with('#') || (!hasAlpha && text.size() != std::string_view("#RRGGBB").size()))
        return std::nullopt;

    std::uint32_t bits = 0;
    const char* const end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        return std::nullopt;
    return hasAlpha ? Engine::Color::Hex(bits >> 8U, static_cast<float>(bits & 0xFFU) / 255.f)
                    : Engine::Color::Hex(bits);
}

} // namespace

void Archive::Value(int& value) {
    std::int64_t wide = value;
    Scalar(wide);
    if (!std::in_range<int>(wide))
        Fail("the number is too large");
    else if (IsReading())
        value = static_cast<int>(wide);
}

void Archive::Value(Engine::Color& color) {
    std::string text = ColorText(color);
    Scalar(text);
    if (!IsReading())
        return;
    if (const auto parsed = ParseColor(text))
        color = *parsed;
    else
        Fail(R"(expected a colour, "#RRGGBB" or "#RRGGBBAA")");
}

} // namespace Utility::Serialization
