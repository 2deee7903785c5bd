#pragma once

#include "content/ContentShop.h"
#include "utility/Prelude.h"
#include "utility/serialization/Archive.h"

#include <vector>

namespace Kestrun {

/// The experience boosts. A boost's id is that of its consumable; its end is a preference key, so this record stores
/// nothing and a running boost does not travel with the cloud save. Nothing here flushes the store.
class BoostsData {
public:
    /// The shop's offers of boosts, in all their price variants.
    std::vector<const ContentShop::ParsedOffer*> AllBoosts() const;
    /// Each id once.
    std::vector<int> GetActiveBoosts() const;

    bool IsOutOfDate(int boostID) const { return TimeLeft(boostID) < TimeSpan(); }
    bool IsActive(int boostID) const { return !IsOutOfDate(boostID); }
    /// Negative once it has run out.
    TimeSpan TimeLeft(int boostID) const;

    /// 1, plus the percentages of all active boosts.
    float GetXpMultiplier() const;

    /// Starts the boost afresh: time left from before is not added.
    void ActivateBoost(int boostID);
    void ClearAllBoosts();

    void Describe(Archive&) {}

private:
    std::vector<int> BoostIDs() const;
};

} // namespace Kestrun
