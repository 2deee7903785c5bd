#pragma once

#include "utility/EnumNames.h"

namespace Content {

/// How many a side or a spell reaches around the one it is aimed at.
enum class TargetType { None = -1, Self, Single, MultiLeft, MultiRight, Multi, All };

constexpr auto EnumNames(TargetType) {
    using enum TargetType;
    return NameTable<TargetType>({
        {None, "None"},
        {Self, "Self"},
        {Single, "Single"},
        {MultiLeft, "MultiLeft"},
        {MultiRight, "MultiRight"},
        {Multi, "Multi"},
        {All, "All"},
    });
}

/// What a side or a spell may be aimed at.
enum class TargetEntityType { None = -1, Any, Hero, Enemy, HeroDie, EnemyDie };

constexpr auto EnumNames(TargetEntityType) {
    using enum TargetEntityType;
    return NameTable<TargetEntityType>({
        {None, "None"},
        {Any, "Any"},
        {Hero, "Hero"},
        {Enemy, "Enemy"},
        {HeroDie, "HeroDie"},
        {EnemyDie, "EnemyDie"},
    });
}

} // namespace Content
