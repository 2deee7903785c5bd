#pragma once

namespace Kestrun::Managers {

/// The terms of one way to refill energy.
struct EnergyShop {
    int amount = 0;
    /// In hard currency.
    int cost = 0;
    /// Refills a day.
    int limit = 0;
    /// Seconds until it is offered again.
    float cooldown = 0.f;

    bool operator==(const EnergyShop&) const = default;
};

} // namespace Kestrun::Managers
