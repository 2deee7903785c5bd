/*
 * Keeps the player's energy in the account's saved record and derives it from elapsed time rather
 * than from counted ticks. `Produce` runs every second, renews the daily refill counts and turns
 * the hours since `lastProduction` into points. Fractions of a point wait in `partial`, which the
 * countdowns read too. Level costs and refills change the same record directly, and each saves it
 * and raises the event.
 */
#include "data/energy/EnergyManager.h"

#include "content/remote/RemoteConfig.h"
#include "data/clock/ServerTime.h"
#include "data/records/SaturatingAdd.h"
#include "data/save/GameData.h"
#include "services/RemoteServicesManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "shop/ShopManager.h"
#include "shop/ads/AdManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Kestrun {
namespace {

// Sets how often the energy is brought up to date, not how much is produced, since `Accrue`
// measures the time that passed.
constexpr float TickSeconds = 1.f;
constexpr int ResetHour = 6;
constexpr double LongestWaitHours = 30 * 24;

bool IsFree() {
    return !RemoteConfig::EnergyOn() || GameData::AccountData().NoEnergyActive();
}

/// How long it takes to have so many points more than now.
TimeSpan TimeToProduce(double points) {
    if (EnergyManager::Energy() >= EnergyManager::EnergyMax())
        return {};
    const double rate = EnergyManager::EnergyHourly();
    // The fraction already produced counts: at 6 points an hour with 0.25 in `partial`, the next
    // point takes 0.75 / 6 = 0.125 hours, or 7.5 minutes. A rate of zero would never get there, so
    // the longest wait is used.
    const double hours = rate > 0 ? (points - EnergyManager::EnergyData().partial) / rate : LongestWaitHours;
    return TimeSpan::FromHours(std::min(hours, LongestWaitHours));
}

void RenewDailyRefills(EnergyData& data) {
    if (!data.claimReset.IsCompleted())
        return;
    // The new deadline lies ahead, so later ticks return early and do not save each second.
    data.claimReset.SetDateTime(EnergyManager::NextResetTime(ServerTime::UtcNow()));
    data.claimAdCount = 0;
    data.claimHardCount = 0;
    GameData::InvokeSave();
}

void Accrue(EnergyData& data) {
    // A clock that went back makes this negative: the player keeps the energy, and waits longer for the next.
    data.partial += data.lastProduction.GetTimePassed().TotalHours() * EnergyManager::EnergyHourly();
    // This has to follow the reading of the elapsed time, or there would be next to nothing to
    // credit.
    data.lastProduction.SetNow();

    const int max = EnergyManager::EnergyMax();
    const double whole = std::floor(data.partial);
    // For example, 10 energy with 2.4 in `partial` becomes 12 with 0.4. Energy that a refill has
    // lifted above the maximum is left alone. The cap is applied to doubles, so a very long
    // absence cannot overflow the int.
    if (whole > 0 && data.energy < max) {
        data.energy = static_cast<int>(std::min<double>(data.energy + whole, max));
        data.partial -= whole;
    }
    if (data.energy >= max)
        data.partial = 0;
}

// Neither caps at the maximum nor saves: the callers save once the timer or count has changed as
// well.
void Refill(int amount, std::string eventName) {
    int& energy = EnergyManager::EnergyData().energy;
    energy = SaturatingAdd(energy, amount);
    EnergyManager::EnergyChangedEvent.Raise();
    AnalyticsManager::SendStaminaEvent(std::move(eventName));
}

} // namespace

void EnergyManager::Init() {
    Manager::Init();
    CallRepeating(TickSeconds, TickSeconds, [this] { Produce(); });
}

void EnergyManager::Produce() {
    // `lastProduction` stays untouched while waiting, so the first run that gets through credits
    // the skipped time.
    if (RemoteServicesManager::Status() == RemoteServicesStatus::Waiting)
        return;
    auto& data = EnergyData();
    if (GameData::AccountData().NoEnergyActive()) {
        data.energy = EnergyMax();
        data.partial = 0;
        // Keeps time spent with unlimited energy from being credited as production later.
        data.lastProduction.SetNow();
    } else {
        RenewDailyRefills(data);
        Accrue(data);
    }
    EnergyChangedEvent.Raise();
}

int EnergyManager::Energy() {
    return EnergyData().energy;
}

EnergyData& EnergyManager::EnergyData() {
    return GameData::AccountData().EnergyData();
}

int EnergyManager::EnergyMax() {
    return RemoteConfig::EnergyMaxBase();
}

double EnergyManager::EnergyHourly() {
    return RemoteConfig::EnergyRegenHourly();
}

TimeSpan EnergyManager::TimeTillChange() {
    return TimeToProduce(1);
}

TimeSpan EnergyManager::TimeTillMax() {
    // With a maximum of 20, 17 energy and 0.5 in `partial`, 2.5 points are left to produce.
    return TimeToProduce(static_cast<double>(EnergyMax()) - Energy());
}

DateTime EnergyManager::NextResetTime(DateTime time) {
    const DateTime sameDay = time.Date().AddHours(ResetHour);
    // 05:59 gives 06:00 on the same day, but 06:00 itself gives the next day's, so the result is
    // later than the argument.
    return sameDay > time ? sameDay : sameDay.AddDays(1);
}

bool EnergyManager::CanAffordLevel(const ContentWorld::ParsedLevel& level) {
    return IsFree() || Energy() >= level.energyCost;
}

void EnergyManager::PayForLevel(const ContentWorld::ParsedLevel& level) {
    if (IsFree())
        return;
    EnergyData().energy = SaturatingAdd(Energy(), -level.energyCost);
    GameData::InvokeSave();
    AnalyticsManager::SendStaminaSpentEvent(level.energyCost);
    EnergyChangedEvent.Raise();
}

void EnergyManager::BuyEnergyFree() {
    const auto terms = RemoteConfig::EnergyShopFree();
    EnergyData().claimFree.SetDateTime(ServerTime::UtcNow().AddSeconds(terms.cooldown));
    Refill(terms.amount, "stamina_regen_free");
    GameData::InvokeSave();
}

void EnergyManager::BuyEnergyAd() {
    // Changes nothing yet: the count, the cooldown and the energy all wait for the callback.
    AdManager::Instance()->TryShowRewarded(ProjectAds::ShopEnergyRefill(), RewardEnergyAd);
}

void EnergyManager::RewardEnergyAd() {
    const auto terms = RemoteConfig::EnergyShopAd();
    ++EnergyData().claimAdCount;
    EnergyData().claimAd.SetDateTime(ServerTime::UtcNow().AddSeconds(terms.cooldown));
    Refill(terms.amount, "stamina_regen_ad");
    GameData::InvokeSave();
}

void EnergyManager::BuyEnergyHard() {
    const auto terms = RemoteConfig::EnergyShopHard();
    ShopManager::Instance()->DebitBalance(CurrencyType::Hard, terms.cost);
    // Unlike the free and the ad refill, this one starts no cooldown and keeps only a daily count.
    ++EnergyData().claimHardCount;
    Refill(terms.amount, "stamina_regen_hard");
    // The payment is on disk already, so what it bought cannot wait for a delayed save.
    GameData::Save();
}

// Raises no event, like the other debug calls; listeners are told by the next `Produce` that runs
// through.
void EnergyManager::DebugResetEnergy() {
    EnergyData().energy = 0;
    GameData::InvokeSave();
}

void EnergyManager::DebugMaxEnergy() {
    EnergyData().energy = EnergyMax();
    GameData::InvokeSave();
}

void EnergyManager::DebugResetCooldowns() {
    auto& data = EnergyData();
    // The epoch is long past, so the refills' waits are over and the daily reset is due again.
    for (TimerData* timer : {&data.claimFree, &data.claimAd, &data.claimReset})
        timer->SetDateTime(DateTime::UnixEpoch());
    data.claimAdCount = 0;
    data.claimHardCount = 0;
    GameData::InvokeSave();
}

} // namespace Kestrun
