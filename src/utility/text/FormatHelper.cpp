/*
 * Turns amounts and durations into display text, with no state kept between calls. LargeQuantity
 * leaves small amounts to Grouped and shortens the others through FormatNumber, while the rest
 * write their parts directly with fmt.
 */
#include "utility/text/FormatHelper.h"

#include "utility/text/CompositeFormat.h"

#include <fmt/compile.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <iterator>

namespace Utility::Core::FormatHelper {
namespace {

constexpr int LargestInFull = 9999;
constexpr float Thousand = 1000.f;
// Indexed by the number of decimals. The '#' drops trailing zeros, so 10000 with two decimals is
// still "10 K".
constexpr std::array<std::string_view, 4> Decimals{"0", "0.#", "0.##", "0.###"};
constexpr std::array<std::string_view, 4> Suffixes{" K", " M", " B", " T"};
constexpr std::array<std::string_view, 10> RomanDigits{"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"};

} // namespace

std::string Grouped(int quantity) {
    // Widened before taking the magnitude, since the lowest int has no positive counterpart in an
    // int.
    return fmt::format("{}{}", quantity < 0 ? "-" : "", fmt::group_digits(std::abs(std::int64_t{quantity})));
}

std::string LargeQuantity(int quantity, int decimalDigits) {
    // Negative amounts end here as well, so -50000 is written in full as "-50,000".
    if (quantity <= LargestInFull)
        return Grouped(quantity);

    float shortened = static_cast<float>(quantity) / Thousand;
    std::size_t suffix = 0;
    // Starts at thousands and moves one suffix up per division: 1234567 becomes 1234.567, then
    // 1.234567 with " M", which is "1.2 M" at one decimal. The bound on `suffix` keeps it inside
    // the table.
    for (; shortened >= Thousand && suffix + 1 < Suffixes.size(); ++suffix)
        shortened /= Thousand;

    // Meant: the suffix is chosen before rounding, so 999999 is "1000 K".
    const std::string_view pattern = Decimals.at(static_cast<std::size_t>(decimalDigits));
    // Each entry of Decimals is a pattern FormatNumber accepts, so the optional holds a text.
    return FormatNumber(shortened, pattern).value().append(Suffixes[suffix]);
}

std::string GetCurrencyText(int currencyAmount, Content::CurrencyType currencyType) {
    switch (currencyType) {
    case Content::CurrencyType::Hard: return fmt::format(R"(<sprite name="hard"> {})", currencyAmount);
    case Content::CurrencyType::Soft: return fmt::format(R"(<sprite name="soft"> {})", currencyAmount);
    default: return {};
    }
}

std::string GetTimerText() {
    return R"(<sprite name="time">)";
}

std::string TimerToString(Engine::TimeSpan time, bool showHours, bool showMinutes, bool showSeconds) {
    std::string text;
    // Days have no flag and appear whenever they are above zero. If no part qualifies, the text
    // stays empty.
    if (time.Days() > 0)
        text += fmt::format("{}D", time.Days());
    if (showHours && time.Hours() > 0)
        text += fmt::format(" {}H", time.Hours());
    if (showMinutes && time.Minutes() > 0)
        text += fmt::format(" {}M", time.Minutes());
    if (showSeconds && time.Seconds() > 0)
        text += fmt::format(" {}S", time.Seconds());
    return text;
}

std::string TimeCompact(Engine::TimeSpan time) {
    // The shop's timers ask for these every second, so the formats are compiled and written into one string.
    std::string text;
    const auto out = std::back_inserter(text);
    // Once there are days, the hours are written even at zero, as in "1D 00:05:09". Below a day,
    // zero hours are left out, and an empty span gives "00:00".
    if (time.Days() > 0)
        fmt::format_to(out, FMT_COMPILE("{}D {:02}:"), time.Days(), time.Hours());
    else if (time.Hours() > 0)
        fmt::format_to(out, FMT_COMPILE("{:02}:"), time.Hours());
    fmt::format_to(out, FMT_COMPILE("{:02}:{:02}"), time.Minutes(), time.Seconds());
    return text;
}

std::string ClockTime(TimeSpan time) {
    // Each part drops its sign separately, so no minus can appear between the colons.
    return fmt::format(FMT_COMPILE("{:02}:{:02}:{:02}"), std::abs(time.Hours()), std::abs(time.Minutes()),
                       std::abs(time.Seconds()));
}

std::string ToRomanDigit(int number) {
    // The upper limit follows the length of the table, whose first entry stands for 1.
    if (number < 1 || number > std::ssize(RomanDigits))
        return "<notdefined>";
    return std::string(RomanDigits[static_cast<std::size_t>(number - 1)]);
}

} // namespace Utility::Core::FormatHelper
