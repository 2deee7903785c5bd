#pragma once

#include "content/ContentWorld.h"
#include "core/Manager.h"

namespace Kestrun {

struct EnergyData;

/// Energy is what entering a level costs. It comes back with time, also while the game is closed, and can be refilled.
/// It costs nothing while remote configuration has it switched off, or once the player owns unlimited energy.
class EnergyManager final : public Core::Manager<EnergyManager> {
public:
    /// Raised after every change of the energy or its timers, and so at least once a second.
    static inline AppEvent<> EnergyChangedEvent;

    /// Starts production.
    void Init() override;
    /// Turns the time since it last ran into energy, and renews the daily refills. It runs every second.
    void Produce();

    static int Energy();
    /// The saved record, with the refills' timers and counts.
    static Kestrun::EnergyData& EnergyData();
    static int EnergyMax();
    static double EnergyHourly();
    /// Until the next point and until the maximum: zero when full, and never above 30 days.
    static TimeSpan TimeTillChange();
    static TimeSpan TimeTillMax();
    /// The first 06:00 UTC after that time, when the refills' daily limits start again.
    static DateTime NextResetTime(DateTime time);

    static bool CanAffordLevel(const ContentWorld::ParsedLevel& level);
    /// The caller asks `CanAffordLevel` first.
    static void PayForLevel(const ContentWorld::ParsedLevel& level);

    // Refills may exceed the maximum. They check no cooldown, limit or balance: the panel that offers them does.

    static void BuyEnergyFree();
    /// Shows an ad, whose reward is `RewardEnergyAd`.
    static void BuyEnergyAd();
    static void RewardEnergyAd();
    static void BuyEnergyHard();

    static void DebugResetEnergy();
    static void DebugMaxEnergy();
    static void DebugResetCooldowns();
};

} // namespace Kestrun
