#pragma once

#include "utility/EnumNames.h"

namespace Content {

/// The hero's own die, the five families of weapon dice, and the enemies' dice.
enum class DieType { None = -1, Hero, Type_1, Type_2, Type_3, Type_4, Type_5, Enemy = 100 };

constexpr auto EnumNames(DieType) {
    using enum DieType;
    return NameTable<DieType>({
        {None, "None"},
        {Hero, "Hero"},
        {Type_1, "Type_1"},
        {Type_2, "Type_2"},
        {Type_3, "Type_3"},
        {Type_4, "Type_4"},
        {Type_5, "Type_5"},
        {Enemy, "Enemy"},
    });
}

/// The six faces of a die.
enum class DieSideID { I = 1, II, III, IV, V, VI };

constexpr auto EnumNames(DieSideID) {
    using enum DieSideID;
    return NameTable<DieSideID>({{I, "I"}, {II, "II"}, {III, "III"}, {IV, "IV"}, {V, "V"}, {VI, "VI"}});
}

} // namespace Content
