/*
 * Fills numbered placeholders in a text and writes numbers under digit patterns. CompositeFormat
 * copies plain text and hands the inside of each brace pair to Fill, which splits it, picks the
 * argument and pads the result. A number with a pattern goes on to FormatNumber. A failure at any
 * step comes back as an empty optional, so the caller never sees a half-filled text.
 */
#include "utility/text/CompositeFormat.h"

#include "engine/base/Parsing.h"

#include <algorithm>
#include <cmath>

namespace Utility {
namespace {

constexpr int WidestPadding = 1000;

/// Shortens the text to what stands before the separator, and gives what stood after it.
std::optional<std::string_view> CutAt(std::string_view& text, char separator) {
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos)
        return std::nullopt;
    const std::string_view rest = text.substr(at + 1);
    text = text.substr(0, at);
    return rest;
}

bool IsDigitPattern(std::string_view pattern) {
    return pattern.find_first_not_of("0#") == std::string_view::npos;
}

std::optional<std::string> Fill(std::string_view placeholder, std::span<const FormatArgument> arguments) {
    // CutAt shortens `placeholder` in place, so the order matters: pattern first, then width, and
    // what remains is the index. "1,-4:00" gives pattern "00", width -4 and index 1.
    const std::string_view pattern = CutAt(placeholder, ':').value_or("");
    const auto width = Engine::ParseWhole<int>(CutAt(placeholder, ',').value_or("0"));
    const auto index = Engine::ParseWhole<std::size_t>(placeholder);
    if (!index || *index >= arguments.size() || !width || *width < -WidestPadding || *width > WidestPadding)
        return std::nullopt;

    auto text = arguments[*index].Write(pattern);
    if (!text || *width == 0)
        return text;
    return *width < 0 ? fmt::format("{:<{}}", *text, -*width) : fmt::format("{:>{}}", *text, *width);
}

} // namespace

std::optional<std::string> FormatArgument::Write(std::string_view pattern) const {
    return number && !pattern.empty() ? FormatNumber(*number, pattern) : text;
}

std::optional<std::string> FormatNumber(double value, std::string_view pattern) {
    // A second point stays in `decimals` and fails the digit check.
    const std::string_view decimals = CutAt(pattern, '.').value_or("");
    if (!IsDigitPattern(pattern) || !IsDigitPattern(decimals))
        return std::nullopt;
    if (!std::isfinite(value))
        return fmt::to_string(value);

    // A float is off by up to one part in 2^24: 1.15f is really 1.14999998, yet is meant as a half and rounds up.
    constexpr double floatError = 0x1p-24;
    // Caps the nudge for large numbers: from about 2^23 on, the relative error alone would add a
    // half or more and push whole numbers up.
    constexpr double largestNudge = 0.01;
    // Works on the magnitude, counted in units of the last decimal. 1.15f under "0.0" gives
    // 11.4999998, the nudge lifts it just over 11.5, and it rounds to 12, hence "1.2".
    const double exact = std::abs(value) * std::pow(10., static_cast<double>(decimals.size()));
    const double scaled = std::round(exact + std::min(exact * floatError, largestNudge));

    const auto wholeDigits = static_cast<std::size_t>(std::ranges::count(pattern, '0'));
    // Zero starts as an empty text, so only the padding supplies its digits. 0.05 under "0.00" is
    // 5, padded to "005" and split into "0" and "05".
    const std::string digits =
        fmt::format("{:0>{}}", scaled == 0 ? "" : fmt::format("{:.0f}", scaled), wholeDigits + decimals.size());
    const std::string whole = digits.substr(0, digits.size() - decimals.size());
    std::string fraction = digits.substr(whole.size());
    while (fraction.ends_with('0') && decimals[fraction.size() - 1] == '#')
        fraction.pop_back();

    // The sign depends on the rounded value too, so -0.001 under "0.0" is "0.0" without a minus.
    return fmt::format("{}{}{}{}", value < 0 && scaled > 0 ? "-" : "", whole, fraction.empty() ? "" : ".", fraction);
}

std::optional<std::string> CompositeFormat(std::string_view format, std::span<const FormatArgument> arguments) {
    std::string result;
    while (true) {
        const std::size_t brace = format.find_first_of("{}");
        result += format.substr(0, brace);
        if (brace == std::string_view::npos)
            return result;
        format.remove_prefix(brace);

        // Doubled braces are handled before placeholders, so "{{0}}" comes out as "{0}" and takes
        // no argument.
        if (format.starts_with("{{") || format.starts_with("}}")) {
            result += format.front();
            format.remove_prefix(2);
            continue;
        }
        const std::size_t close = format.find('}');
        if (close == 0 || close == std::string_view::npos)
            return std::nullopt;
        const auto text = Fill(format.substr(1, close - 1), arguments);
        if (!text)
            return std::nullopt;
        result += *text;
        format.remove_prefix(close + 1);
    }
}

} // namespace Utility
