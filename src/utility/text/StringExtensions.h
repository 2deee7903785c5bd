#pragma once

#include "utility/EnumNames.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// Forgiving readers for texts from content and remote values, the same in every locale. None of them throws, except
/// those that say so.
namespace Utility::Extensions::StringExtensions {

inline constexpr char ListSeparator = ';';

inline bool IsNullOrEmpty(std::string_view text) {
    return text.empty();
}
inline bool HasValue(std::string_view text) {
    return !text.empty();
}
inline bool IsEmptyOrEqual(std::string_view text, std::string_view equalTo) {
    return text.empty() || text == equalTo;
}
inline bool Contains(std::string_view text, std::string_view fragment) {
    return text.find(fragment) != std::string_view::npos;
}

/// Without the white space at either end.
std::string_view Trim(std::string_view text);
/// Both change only the letters of the English alphabet.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
/// Cuts at every separator and keeps empty items, so an empty text is one empty item.
std::vector<std::string> Split(std::string_view text, char separator = ListSeparator);

/// Only "1" is true.
inline bool ToBool(std::string_view text) {
    return text == "1";
}

/// A whole number with an optional sign and surrounding blanks.
std::optional<int> ToNullInt(std::string_view text);
std::optional<std::int64_t> ToNullLong(std::string_view text);
int ToInt(std::string_view text, int defaultVal = 0);
/// Throws `std::invalid_argument` for anything but a whole number.
int ParseInt(std::string_view text);

/// A number that may have a sign at either end or parentheses, an exponent and the currency sign. A comma groups
/// thousands, so "1,5" is 15.
std::optional<double> ToNullDecimal(std::string_view text);
/// Both give 0 for anything else.
double ToDecimal(std::string_view text);
float ToFloat(std::string_view text);

// An empty text is an empty list, and an item that is no number reads 0.
std::vector<std::string> ToStringArray(std::string_view text, char separator = ListSeparator);
std::vector<int> ToIntArray(std::string_view text, char separator = ListSeparator);
std::vector<float> ToFloatArray(std::string_view text, char separator = ListSeparator);
/// Throws `std::invalid_argument` unless every item is a whole number, which that of an empty text is not.
std::vector<int> ParseIntList(std::string_view text, char separator = ListSeparator);

/// A member's name, any whole number, or the bitwise union of names separated by commas.
template <NamedEnum E>
std::optional<E> ToNullEnum(std::string_view text) {
    if (const auto number = ToNullInt(text))
        return static_cast<E>(*number);
    int bits = 0;
    for (const std::string& name : Split(text, ',')) {
        const auto member = ParseEnum<E>(Trim(name));
        if (!member)
            return std::nullopt;
        bits |= static_cast<int>(*member);
    }
    return static_cast<E>(bits);
}

/// Anything else gives the member that is lowest when read unsigned: the one at 0, and never a `None` at -1.
template <NamedEnum E>
E ToEnum(std::string_view text) {
    constexpr E fallback = std::ranges::min(EnumValues<E>, {}, [](E value) { return static_cast<unsigned>(value); });
    return ToNullEnum<E>(text).value_or(fallback);
}

/// Throws `std::invalid_argument` for an item that `ToNullEnum` cannot read.
template <NamedEnum E>
std::vector<E> ToEnumList(std::string_view text, char separator = ListSeparator) {
    std::vector<E> members;
    for (const std::string& item : ToStringArray(text, separator)) {
        const auto member = ToNullEnum<E>(item);
        if (!member)
            throw std::invalid_argument(fmt::format("\"{}\" is not a known name.", item));
        members.push_back(*member);
    }
    return members;
}

} // namespace Utility::Extensions::StringExtensions
