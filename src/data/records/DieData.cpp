/*
 * Keeps a die's ownership, tier and unlocked sides. Sides live in one entry per tier, which
 * GetDieTierData appends on first use. The unlocking methods change the record first and save
 * last, so the save holds the finished change.
 */
#include "data/records/DieData.h"

#include "data/records/FindOrAdd.h"
#include "data/save/GameData.h"
#include "utility/collections/Collections.h"

namespace Kestrun {

DieTierData::DieTierData(int dieTier) : dieTier(dieTier) {
    if (dieTier == 0)
        unlockedSideIDs = {1, 2, 3, 4, 5, 6};
}

bool DieTierData::IsSideUnlocked(int sideID) const {
    return Contains(unlockedSideIDs, sideID);
}

void DieTierData::Describe(Archive& archive) {
    archive.Field("_dieTier", dieTier);
    // What the document leaves out starts as that tier would.
    if (archive.IsReading())
        *this = DieTierData(dieTier);
    // This must follow the reset above, which would otherwise wipe the sides just read.
    archive.Field("_unlockedSidesIDs", unlockedSideIDs);
}

void DieData::Unlock() {
    if (isUnlocked)
        return;
    isUnlocked = true;
    tier = 0;
    GameData::Save();
}

void DieData::UnlockNextTier() {
    // Not through Unlock: its save would store the shards as spent before the tier is gained.
    if (tier == 0)
        isUnlocked = true;
    ++tier;
    GameData::Save();
}

void DieData::ValidateTier(std::span<const TierPrice> prices) {
    for (const TierPrice& price : prices) {
        // Later entries overwrite earlier ones, so the order of the list matters. With tiers 1, 2
        // and 3 at 10, 30 and 60 shards, a balance of 40 passes the first two and leaves tier 2.
        if (shards.HasEnough(price.requiredShards))
            tier = price.tier;
    }
}

DieTierData& DieData::GetDieTierData(int dieTier) {
    return FindOrAdd(tiersData, dieTier, &DieTierData::DieTier);
}

void DieData::UnlockSide(int dieTier, int sideID) {
    GetDieTierData(dieTier).UnlockSide(sideID);
    GameData::Save();
}

int DieData::NumberOfSidesUpgrades() const {
    int upgrades = 0;
    for (const DieTierData& entry : tiersData) {
        // The six sides of tier 0 come free and are no upgrades: six sides at tier 0, two at tier
        // 1 and one at tier 2 give 3.
        if (entry.DieTier() > 0)
            upgrades += entry.UnlockedSides();
    }
    return upgrades;
}

void DieData::Describe(Archive& archive) {
    archive.Field("_dieID", dieID);
    archive.Field("_isUnlocked", isUnlocked);
    archive.Field("_tier", tier);
    archive.Field("_tiersData", tiersData);
    archive.Field("_exp", exp);
    archive.Field("_shards", shards);
}

} // namespace Kestrun
