#pragma once

#include "utility/EnumNames.h"

namespace Content {

/// The heroes. A member's name is also the id of the hero's character.
enum class HeroID { None, sir_ralf, jarvo, deidre, hortus, vizago, ushma };

constexpr auto EnumNames(HeroID) {
    using enum HeroID;
    return NameTable<HeroID>({
        {None, "None"},
        {sir_ralf, "sir_ralf"},
        {jarvo, "jarvo"},
        {deidre, "deidre"},
        {hortus, "hortus"},
        {vizago, "vizago"},
        {ushma, "ushma"},
    });
}

/// The stance hero's white, yellow, red and green stances.
enum class VizagoStanceType { None = -1, Stance1, Stance2, Stance3, Stance4 };

constexpr auto EnumNames(VizagoStanceType) {
    using enum VizagoStanceType;
    return NameTable<VizagoStanceType>({
        {None, "None"},
        {Stance1, "Stance1"},
        {Stance2, "Stance2"},
        {Stance3, "Stance3"},
        {Stance4, "Stance4"},
    });
}

/// An enemy's rank.
enum class EnemyType { Normal, MiniBoss, Boss };

constexpr auto EnumNames(EnemyType) {
    using enum EnemyType;
    return NameTable<EnemyType>({{Normal, "Normal"}, {MiniBoss, "MiniBoss"}, {Boss, "Boss"}});
}

/// In a dialogue, an enemy stands on the other side from the rest.
enum class CharacterType { Hero, Enemy, Other };

constexpr auto EnumNames(CharacterType) {
    using enum CharacterType;
    return NameTable<CharacterType>({{Hero, "Hero"}, {Enemy, "Enemy"}, {Other, "Other"}});
}

} // namespace Content
