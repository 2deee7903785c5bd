#pragma once

#include "content/ContentDice.h"
#include "data/records/CurrencyData.h"

#include <deque>
#include <span>
#include <vector>

namespace Kestrun {

/// The sides (1 to 6) unlocked in one die tier. Tier 0 comes with all six.
class DieTierData {
public:
    explicit DieTierData(int dieTier = 0);

    int DieTier() const { return dieTier; }
    /// A side that was unlocked twice counts twice.
    int UnlockedSides() const { return static_cast<int>(unlockedSideIDs.size()); }
    bool IsSideUnlocked(int sideID) const;
    void UnlockSide(int sideID) { unlockedSideIDs.push_back(sideID); }

    void Describe(Archive& archive);

private:
    int dieTier;
    std::vector<int> unlockedSideIDs;
};

/// The saved progress of one die: its tier, forged with shards, and its sides, bought with experience. Asking about a
/// tier gives it an entry. The three `Unlock` operations save; paying for them is the caller's business.
class DieData {
public:
    struct TierPrice {
        int tier = 0;
        int requiredShards = 0;
    };

    DieData() = default;
    explicit DieData(const ContentDice::ParsedHeroDie& die) : dieID(die.dieID) {}

    int DieID() const { return dieID; }
    CurrencyData& Exp() { return exp; }
    const CurrencyData& Exp() const { return exp; }
    CurrencyData& Shards() { return shards; }
    const CurrencyData& Shards() const { return shards; }

    bool IsUnlocked() const { return isUnlocked; }
    /// Makes a locked die owned, at tier 0.
    void Unlock();

    /// 0 until the die is first forged.
    int Tier() const { return tier; }
    /// Forging the first tier also makes the die owned.
    void UnlockNextTier();
    /// Takes the last tier of the list that the present shards would pay for, which may be a lower one. Keeps its
    /// tier when they pay for none.
    void ValidateTier(std::span<const TierPrice> prices);

    /// The number of tier entries.
    int Tiers() const { return static_cast<int>(tiersData.size()); }
    DieTierData& GetDieTierData(int dieTier);
    void ClearTiersData() { tiersData.clear(); }

    bool IsSideUnlocked(int dieTier, int sideID) { return GetDieTierData(dieTier).IsSideUnlocked(sideID); }
    void UnlockSide(int dieTier, int sideID);
    /// The sides unlocked above tier 0.
    int NumberOfSidesUpgrades() const;

    void Describe(Archive& archive);

private:
    int dieID = 0;
    bool isUnlocked = false;
    int tier = 0;
    std::deque<DieTierData> tiersData;
    CurrencyData exp{CurrencyType::DieExp};
    CurrencyData shards{CurrencyType::DieShards};
};

} // namespace Kestrun
