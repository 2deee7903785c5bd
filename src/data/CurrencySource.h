#pragma once

#include "utility/EnumNames.h"

namespace Kestrun {

/// Where a credit came from. Only the statistics care.
enum class CurrencySource { Bought, AdReward, Generated };

constexpr auto EnumNames(CurrencySource) {
    using enum CurrencySource;
    return NameTable<CurrencySource>({{Bought, "Bought"}, {AdReward, "AdReward"}, {Generated, "Generated"}});
}

} // namespace Kestrun
