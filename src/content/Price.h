#pragma once

#include "content/enums/CurrencyType.h"

namespace Kestrun {

/// What something costs. An amount of 0 is free.
struct Price {
    CurrencyType currencyType = CurrencyType::None;
    float amount = 0.f;

    bool operator==(const Price&) const = default;
};

} // namespace Kestrun
