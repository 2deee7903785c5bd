#pragma once

#include <string_view>

namespace Engine {

/// A type's name with its namespaces, for messages and node names.
template <class T>
constexpr std::string_view TypeName() {
    constexpr std::string_view Signature = __PRETTY_FUNCTION__;
    constexpr std::string_view Marker = "T = ";
    constexpr auto Begin = Signature.find(Marker) + Marker.size();
    return Signature.substr(Begin, Signature.find_first_of(";]", Begin) - Begin);
}

/// A type's name without its namespaces.
template <class T>
constexpr std::string_view ShortTypeName() {
    constexpr std::string_view Name = TypeName<T>();
    return Name.substr(Name.substr(0, Name.find('<')).rfind(':') + 1);
}

} // namespace Engine
