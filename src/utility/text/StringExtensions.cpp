/*
 * Reads numbers and lists out of loosely written text, and does the trimming, casing and cutting
 * that this rests on. Whole numbers go through ReadInteger, whose empty result ToInt turns into a
 * default and ParseInt into an exception. Decimals first lose their currency sign, sign and
 * grouping commas, and only then reach the parser. The list readers cut the text and hand the
 * items to one of these readers. Nothing is kept between calls.
 */
#include "utility/text/StringExtensions.h"

#include "engine/base/Parsing.h"

#include <cmath>
#include <iterator>
#include <limits>

namespace Utility::Extensions::StringExtensions {
namespace {

constexpr std::string_view WhiteSpace = " \t\n\v\f\r";
constexpr std::string_view CurrencySign = "¤";
constexpr char CaseDistance = 'a' - 'A';

bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

template <class Integer>
std::optional<Integer> ReadInteger(std::string_view text) {
    text = Trim(text);
    // The plus goes only when a digit follows, so "+5" becomes "5", while "+-5" keeps its plus and
    // is not turned into "-5".
    if (text.size() > 1 && text[0] == '+' && IsDigit(text[1]))
        text.remove_prefix(1);
    return Engine::ParseWhole<Integer>(text);
}

/// Takes a mark off whichever end of the text has it.
bool Strip(std::string_view& text, std::string_view mark) {
    if (text.starts_with(mark))
        text.remove_prefix(mark.size());
    else if (text.ends_with(mark))
        text.remove_suffix(mark.size());
    else
        return false;
    text = Trim(text);
    return true;
}

/// Takes the sign off a number, and gives whether it was negative.
bool StripSign(std::string_view& text) {
    // The two tests need different characters, so the text has at least two and the length below
    // cannot wrap around. "(5)" leaves "5" and counts as negative.
    if (text.starts_with('(') && text.ends_with(')')) {
        text = Trim(text.substr(1, text.size() - 2));
        return true;
    }
    // A plus that was found ends the search, so "+5-" becomes "5-" and its minus is left for the
    // parser.
    return !Strip(text, "+") && Strip(text, "-");
}

/// Rewrites an unsigned number with a point and without grouping. Commas group only after a digit of the whole
/// part; one that opens the number is its decimal separator.
std::string Ungrouped(std::string_view text) {
    if (text.starts_with(','))
        return "." + std::string(text.substr(1));
    // With digits and commas alone the search gives npos, for which the later substr would throw,
    // so it is capped at the size. "1,234.5" has its end at 5 and becomes "1234" plus ".5". A
    // comma after the point stays.
    const std::size_t wholeEnd = std::min(text.find_first_not_of("0123456789,"), text.size());
    std::string plain(text.substr(0, wholeEnd));
    std::erase(plain, ',');
    return plain.append(text.substr(wholeEnd));
}

template <class Read>
auto ReadEach(const std::vector<std::string>& items, Read read) {
    std::vector<std::invoke_result_t<Read, std::string_view>> values;
    std::ranges::transform(items, std::back_inserter(values), read);
    return values;
}

std::string Shifted(std::string_view text, char first, char last, int distance) {
    std::string result(text);
    for (char& character : result) {
        if (character >= first && character <= last)
            character = static_cast<char>(character + distance);
    }
    return result;
}

} // namespace

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(WhiteSpace);
    if (first == std::string_view::npos)
        return {};
    // The result points into the caller's characters and must not outlive them.
    return text.substr(first, text.find_last_not_of(WhiteSpace) - first + 1);
}

std::string ToLower(std::string_view text) {
    return Shifted(text, 'A', 'Z', CaseDistance);
}

std::string ToUpper(std::string_view text) {
    return Shifted(text, 'a', 'z', -CaseDistance);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> items;
    while (true) {
        const std::size_t cut = text.find(separator);
        // With no separator left, the cut is npos and substr takes the whole rest. "a;;b" gives
        // "a", "" and "b", and a separator at the end adds one empty item.
        items.emplace_back(text.substr(0, cut));
        if (cut == std::string_view::npos)
            return items;
        text.remove_prefix(cut + 1);
    }
}

std::optional<int> ToNullInt(std::string_view text) {
    return ReadInteger<int>(text);
}

std::optional<std::int64_t> ToNullLong(std::string_view text) {
    return ReadInteger<std::int64_t>(text);
}

int ToInt(std::string_view text, int defaultVal) {
    return ToNullInt(text).value_or(defaultVal);
}

int ParseInt(std::string_view text) {
    const auto number = ToNullInt(text);
    if (!number)
        throw std::invalid_argument(fmt::format("\"{}\" is not a whole number.", text));
    return *number;
}

std::optional<double> ToNullDecimal(std::string_view text) {
    text = Trim(text);
    // The currency sign may stand outside the number's sign, as in "¤-5", or inside it, as in
    // "(¤5)". The second attempt runs only when this one found none, so at most one is taken off.
    const bool currencyOutside = Strip(text, CurrencySign);
    const bool negative = StripSign(text);
    if (!currencyOutside)
        Strip(text, CurrencySign);

    // The first character rules out a second sign, and the words for infinity and not-a-number.
    const std::string plain = Ungrouped(text);
    if (plain.empty() || (!IsDigit(plain[0]) && plain[0] != '.'))
        return std::nullopt;
    const auto value = Engine::ParseWhole<double>(plain);
    return value && negative ? -*value : value;
}

double ToDecimal(std::string_view text) {
    return ToNullDecimal(text).value_or(0.);
}

float ToFloat(std::string_view text) {
    const double value = ToDecimal(text);
    // Casting a double beyond the range of float is undefined, so 1e300 gives 0 instead.
    return std::abs(value) <= std::numeric_limits<float>::max() ? static_cast<float>(value) : 0.f;
}

std::vector<std::string> ToStringArray(std::string_view text, char separator) {
    // Split gives one empty item for an empty text, which ToIntArray would answer with a single 0.
    return text.empty() ? std::vector<std::string>() : Split(text, separator);
}

std::vector<int> ToIntArray(std::string_view text, char separator) {
    // ToInt passed by name would lose its default argument, hence the lambda.
    return ReadEach(ToStringArray(text, separator), [](std::string_view item) { return ToInt(item); });
}

std::vector<float> ToFloatArray(std::string_view text, char separator) {
    return ReadEach(ToStringArray(text, separator), ToFloat);
}

std::vector<int> ParseIntList(std::string_view text, char separator) {
    // Split is called directly, so an empty text comes to ParseInt as an item and throws instead
    // of giving an empty list.
    return ReadEach(Split(text, separator), ParseInt);
}

} // namespace Utility::Extensions::StringExtensions
