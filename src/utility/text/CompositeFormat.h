#pragma once

#include "utility/Namespaces.h"

#include <fmt/format.h>

#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Utility {

/// One value for a numbered placeholder: a number, a text, or anything else that `fmt` can write.
class FormatArgument {
public:
    template <class T>
        requires(!std::same_as<T, FormatArgument>)
    FormatArgument(const T& value) : text(fmt::format("{}", value)) {
        if constexpr (std::is_arithmetic_v<T> && !std::same_as<T, bool> && !std::same_as<T, char>)
            number = static_cast<double>(value);
    }

    /// The value under a number pattern, which a text ignores. None for a pattern that is not understood.
    std::optional<std::string> Write(std::string_view pattern) const;

private:
    std::string text;
    std::optional<double> number;
};

/// Writes a number under a pattern such as "00" or "0.##": each '0' is a digit that is always written, each '#' one
/// that is dropped when it adds nothing. Halves round away from zero. None for any other pattern.
std::optional<std::string> FormatNumber(double value, std::string_view pattern);

/// Fills the placeholders of a text that is only known at run time, such as a translation: "{0}", "{1:00}" (see
/// `FormatNumber`) and "{0,4}" (padded; on the right if negative). "{{" and "}}" are braces. Surplus arguments are
/// fine; a missing one or a stray brace gives none. Floats take their shortest form.
std::optional<std::string> CompositeFormat(std::string_view format, std::span<const FormatArgument> arguments);

} // namespace Utility
