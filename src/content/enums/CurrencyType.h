#pragma once

#include "utility/EnumNames.h"

namespace Content {

/// What a balance holds or a price is paid in. `IAP` is real money.
enum class CurrencyType { None, Soft, Hard, IAP, Key, HeroExp, DieExp, DieShards, TExp, GShards };

constexpr auto EnumNames(CurrencyType) {
    using enum CurrencyType;
    return NameTable<CurrencyType>({
        {None, "None"},
        {Soft, "Soft"},
        {Hard, "Hard"},
        {IAP, "IAP"},
        {Key, "Key"},
        {HeroExp, "HeroExp"},
        {DieExp, "DieExp"},
        {DieShards, "DieShards"},
        {TExp, "TExp"},
        {GShards, "GShards"},
    });
}

} // namespace Content
