/*
 * Turns collections into one text. Each element goes through `convert` and `ToString`, and the
 * texts are then joined in the style that `PrintDir` picks. The numbers 1, 2 and 3 give "{ 1, 2, 3
 * }" horizontally, and a line each vertically.
 */
#pragma once

#include "utility/Namespaces.h"

#include <fmt/format.h>

#include <concepts>
#include <functional>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

namespace Utility::Extensions {

enum class PrintDir { Horizontal, Vertical };

/// Collections as texts for the log.
namespace EnumerableExtensions {

struct Options {
    std::string_view opening;
    std::string_view separator;
    std::string_view ending;
};

inline constexpr Options HorizontalOptions{"{ ", ", ", " }"};
inline constexpr Options VerticalOptions{"{\n  ", ",\n  ", "\n}"};

/// A pointer or an optional gives the text of what it holds, or "null".
template <class T>
std::string ToString(const T& item) {
    // A `const char*` can be dereferenced too, but it converts to a string view and so is printed
    // whole, not as its first character. The call repeats itself for nested holders, such as a
    // pointer to an optional.
    if constexpr (!std::convertible_to<T, std::string_view> && requires { *item; })
        return item ? ToString(*item) : "null";
    else
        return fmt::format("{}", item);
}

/// Each element as `convert` gives it.
template <std::ranges::range Collection, std::invocable<std::ranges::range_reference_t<const Collection>> Convert>
std::string ToPrintableString(const Collection& collection, Convert convert, PrintDir dir = PrintDir::Horizontal) {
    std::vector<std::string> texts;
    // Some ranges, such as filtered views, can't tell their size in advance, and for them the
    // vector simply grows.
    if constexpr (std::ranges::sized_range<const Collection>)
        texts.reserve(std::ranges::size(collection));
    for (const auto& element : collection)
        texts.push_back(ToString(std::invoke(convert, element)));
    // Without this, an empty collection would get the opening and the ending with nothing between
    // them.
    if (texts.empty())
        return "{}";

    const Options& options = dir == PrintDir::Horizontal ? HorizontalOptions : VerticalOptions;
    return fmt::format("{}{}{}", options.opening, fmt::join(texts, options.separator), options.ending);
}

template <std::ranges::range Collection>
std::string ToPrintableString(const Collection& collection, PrintDir dir = PrintDir::Horizontal) {
    return ToPrintableString(collection, std::identity(), dir);
}

/// For a collection that may be missing.
template <std::ranges::range Collection, class... Rest>
std::string ToPrintableString(const Collection* collection, Rest... rest) {
    // A missing collection stays distinguishable from an empty one, which gives "{}".
    return collection ? ToPrintableString(*collection, rest...) : "<nullCollection>";
}

} // namespace EnumerableExtensions
} // namespace Utility::Extensions
