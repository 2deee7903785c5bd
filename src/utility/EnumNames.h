#pragma once

#include "utility/Namespaces.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Utility {

template <class E>
struct EnumMember {
    E value;
    std::string_view name;
};

/// An enumeration lists its names once, in a function `EnumNames` beside it (a friend, if it is nested in a class):
///
///     enum class Door { Shut, Ajar };
///     constexpr auto EnumNames(Door) { return NameTable<Door>({{Door::Shut, "Shut"}, {Door::Ajar, "Ajar"}}); }
///
/// That gives it everything below, a place in content files, and a name when it is formatted with `{}`.
template <class E, std::size_t Count>
constexpr std::array<EnumMember<E>, Count> NameTable(const EnumMember<E> (&members)[Count]) {
    return std::to_array(members);
}

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { EnumNames(value); };

/// The members with their names, in the order listed.
template <NamedEnum E>
inline constexpr auto EnumMembers = EnumNames(E{});

/// The members, in the order listed.
template <NamedEnum E>
inline constexpr auto EnumValues = [] {
    std::array<E, EnumMembers<E>.size()> values{};
    std::ranges::transform(EnumMembers<E>, values.begin(), &EnumMember<E>::value);
    return values;
}();

/// Numbers from saves and remote documents can put any value into an enumeration.
template <NamedEnum E>
constexpr bool IsDeclared(E value) {
    return std::ranges::find(EnumValues<E>, value) != EnumValues<E>.end();
}

/// The member's name, or the number of a value that no member has.
template <NamedEnum E>
std::string EnumName(E value) {
    const auto member = std::ranges::find(EnumMembers<E>, value, &EnumMember<E>::value);
    return member != EnumMembers<E>.end() ? std::string(member->name) : std::to_string(static_cast<int>(value));
}

/// The member with exactly this name. `StringExtensions::ToEnum` is the forgiving form.
template <NamedEnum E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    const auto member = std::ranges::find(EnumMembers<E>, name, &EnumMember<E>::name);
    return member != EnumMembers<E>.end() ? std::optional(member->value) : std::nullopt;
}

} // namespace Utility

template <Utility::NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string_view> {
    template <class Context>
    auto format(E value, Context& context) const {
        return fmt::formatter<std::string_view>::format(Utility::EnumName(value), context);
    }
};
