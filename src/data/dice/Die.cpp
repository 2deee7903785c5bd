/*
 * Joins a die's content with its saved progress. `Init` copies the content row, adjusts the copy
 * by remote configuration and looks up the saved record; it has to run first, since `dieData` is
 * null until then. Prices and sides are then read from the copy, while balances, the tier and
 * bought sides are read from and written to the record. Shards are charged here when a tier is
 * forged, but a side is unlocked without any charge.
 */
#include "data/dice/Die.h"

#include "content/remote/RemoteConfig.h"
#include "data/dice/DieOverrides.h"
#include "data/records/SaturatingAdd.h"
#include "data/save/GameData.h"
#include "localization/LocalizationManager.h"
#include "services/analytics/AnalyticsManager.h"

#include <algorithm>
#include <cstdint>

namespace Kestrun {

// A repeated call starts from a fresh copy of the row, so the multipliers do not pile up. An
// unknown id throws before content or progress is touched.
void Die::Init(int dieID) {
    const auto* row = ContentDice::Instance().GetHeroDie(dieID);
    if (!row)
        throw ContentError(fmt::format("There is no die {}.", dieID));
    dieContent = *row;
    DieOverrides::ApplyPrices(dieContent, RemoteConfig::HeroDiceConfig());
    DieOverrides::ApplySides(dieContent, RemoteConfig::HeroDiceSideConfig());

    // Only a pointer is kept, so the saved record has to stay in place for as long as the die is
    // used.
    dieData = &GameData::GetDieData(dieID);
    // A hero's own die is owned from the start, even while its hero is locked.
    if (IsHeroDie())
        dieData->Unlock();
    GetNode().SetName("Die: " + Name());
}

std::string Die::NameTranslation() const {
    const int upgrades = NumberOfSidesUpgrades();
    std::string name = Translate(dieContent.dieNameTranslationID, upgrades > 0 ? fmt::format("+{}", upgrades) : "");
    // The space before an absent count would show where the name stands in a sentence.
    if (name.ends_with(' '))
        name.pop_back();
    return name;
}

bool Die::IsUnlocked() const {
    return dieData->IsUnlocked();
}

int Die::ExpBalance() const {
    return dieData->Exp().Balance();
}

int Die::ShardsBalance() const {
    return dieData->Shards().Balance();
}

void Die::CreditExp(int amount) {
    dieData->Exp().CreditBalance(amount);
}

void Die::DebitExp(int amount) {
    dieData->Exp().DebitBalance(amount);
}

void Die::CreditShards(int amount) {
    dieData->Shards().CreditBalance(amount);
}

void Die::DebitShards(int amount) {
    dieData->Shards().DebitBalance(amount);
}

int Die::Tier() const {
    return dieData->Tier();
}

int Die::MaxTier() const {
    int highest = 0;
    for (const auto& tier : dieContent.heroDieTiers)
        highest = std::max(highest, tier.dieTier);
    return highest;
}

const ContentDice::ParsedHeroDieTier* Die::GetDieTier(int tierID) const {
    return dieContent.GetDieTier(tierID);
}

int Die::TierRequiredShards(int tierID) const {
    const auto* tier = GetDieTier(tierID);
    return tier && !IsMaxTier() ? tier->tierUnlockShards : Unreachable;
}

// The balance is widened before the minus, so that negating it cannot overflow. With 30 required
// and 45 owned the result is -15: a surplus comes out negative.
int Die::NextTierMissingShards() const {
    return SaturatingAdd(NextTierRequiredShards(), -std::int64_t{ShardsBalance()});
}

bool Die::CanUnlockNextTier() const {
    return !IsMaxTier() && ShardsBalance() >= NextTierRequiredShards();
}

void Die::UnlockNextTier() {
    if (!CanUnlockNextTier())
        return;
    // Paid before the tier moves on, because the price is looked up for `Tier() + 1`. At tier 1
    // this takes the price of tier 2; one line later it would take that of tier 3.
    DebitShards(NextTierRequiredShards());
    dieData->UnlockNextTier();

    if (Tier() == 1)
        AnalyticsManager::SendAllStepsEvent(AllStepsEventType::UnlockDice);
    AnalyticsManager::SendEvent("upgrade_dice");
    AnalyticsManager::SendAllStepsEvent(AllStepsEventType::DiceUpgrade);
    OnDieUpgrade.Raise(Tier());
}

std::span<const Die::Side> Die::GetDieSides(int tierID) const {
    const auto* tier = GetDieTier(tierID);
    return tier ? tier->dieSides : std::span<const Side>();
}

const Die::Side* Die::GetDieSide(int tierID, int dieSideID) const {
    const auto* tier = GetDieTier(tierID);
    return tier ? tier->GetDieSide(static_cast<DieSideID>(dieSideID)) : nullptr;
}

std::vector<const Die::Side*> Die::GetDieCurrentSides() const {
    std::vector<const Side*> faces(FaceCount);
    for (const auto& tier : dieContent.heroDieTiers) {
        for (const Side& side : tier.dieSides) {
            // Face 1 goes to index 0. `at` throws for a face number outside 1 to 6 instead of
            // writing past the slots.
            const Side*& shown = faces.at(static_cast<std::size_t>(side.dieSideID) - 1);
            // Tiers are compared, so the rows may come in any order. If a face is unlocked in
            // tiers 0 and 2 but not in 3, the side of tier 2 is shown.
            if (IsSideUnlocked(side) && (!shown || side.dieTier > shown->dieTier))
                shown = &side;
        }
    }
    if (std::ranges::count(faces, nullptr) > 0)
        throw ContentError(fmt::format("Die {} lacks a side for one of its faces.", DieID()));
    return faces;
}

bool Die::IsSideUnlocked(int dieTier, int dieSideID) const {
    return IsValidTier(dieTier) && dieData->IsSideUnlocked(dieTier, dieSideID);
}

bool Die::IsSideUnlocked(const Side& side) const {
    return IsSideUnlocked(side.dieTier, static_cast<int>(side.dieSideID));
}

void Die::UnlockSide(int dieTier, int dieSideID) {
    if (IsValidTier(dieTier))
        dieData->UnlockSide(dieTier, dieSideID);
    else
        Log::Warning("Invalid Die Tier ({})", dieTier);
}

bool Die::HasLockedSide(int tierID) const {
    return std::ranges::any_of(GetDieSides(tierID), [this](const Side& side) { return !IsSideUnlocked(side); });
}

int Die::NumberOfSidesUpgrades() const {
    return dieData->NumberOfSidesUpgrades();
}

int Die::TierSideUpgradeRequiredExp(int tierID) const {
    const auto* tier = GetDieTier(tierID);
    return tier ? tier->sideUnlockXp : Unreachable;
}

int Die::TierSideUpgradeRequiredSoft(int tierID) const {
    const auto* tier = GetDieTier(tierID);
    return tier ? tier->sideUnlockSoft : Unreachable;
}

int Die::GetCheapestUpgradeCost() const {
    int cheapest = Unreachable;
    // Starts at the forged tier, or at the highest that the content has if the save is ahead of
    // it. At tier 3, with experience prices of 100, 200 and 400 and tier 1 bought out, the result
    // is 200.
    for (int tier = std::min(Tier(), MaxTier()); tier >= 1; --tier) {
        if (HasLockedSide(tier))
            cheapest = std::min(cheapest, TierSideUpgradeRequiredExp(tier));
    }
    return cheapest;
}

int Die::HighestUnlockedSide() const {
    for (int tier = MaxTier(); tier >= 1; --tier) {
        for (int face = 1; face <= FaceCount; ++face) {
            if (IsSideUnlocked(tier, face))
                return tier;
        }
    }
    return 0;
}

int Die::GetHighestUnlockedTier(int sideID) const {
    for (int tier = MaxTier(); tier >= 1; --tier) {
        if (IsSideUnlocked(tier, sideID) && GetDieSide(tier, sideID))
            return tier;
    }
    return 0;
}

// Tiers that have no side for this face are skipped, and whether the tier is forged is not asked.
// With tier 1 bought, none in tier 2 and tier 3 locked, the result is 3.
int Die::GetLowestLockedTier(int sideID) const {
    for (int tier = 1; tier <= MaxTier(); ++tier) {
        if (GetDieSide(tier, sideID) && !IsSideUnlocked(tier, sideID))
            return tier;
    }
    return Unreachable;
}

void Die::DebugUnlockAvailableSides() {
    for (int tier = 1; tier <= std::min(Tier(), MaxTier()); ++tier) {
        for (const Side& side : GetDieSides(tier)) {
            // A side that is unlocked twice would count as two upgrades.
            if (!IsSideUnlocked(side))
                UnlockSide(tier, static_cast<int>(side.dieSideID));
        }
    }
}

// Spends real shards: 50 of them against prices of 10, 20 and 40 forge two tiers and leave 20.
void Die::DebugUnlockAvailableTiers() {
    while (CanUnlockNextTier())
        UnlockNextTier();
}

} // namespace Kestrun
