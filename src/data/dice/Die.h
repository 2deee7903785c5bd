#pragma once

#include "content/ContentDice.h"
#include "utility/Prelude.h"

#include <limits>
#include <span>
#include <string>
#include <vector>

namespace Kestrun {

class DieData;

/// One of the dice that the player can own: its content, as remote configuration adjusts it, with its saved progress.
/// Shards forge it tier by tier; each tier offers better sides, which are then bought with experience.
class Die final : public Component {
public:
    using Side = ContentDice::ParsedHeroDieSide;

    /// The price or tier of something that there is none of.
    static constexpr int Unreachable = std::numeric_limits<int>::max();
    static constexpr int FaceCount = 6;

    /// A tier was forged; carries the new tier.
    Event<int> OnDieUpgrade;

    void Init(int dieID);

    int DieID() const { return dieContent.dieID; }
    Content::DieType DieType() const { return dieContent.dieType; }
    /// A hero's own die, as against a weapon die.
    bool IsHeroDie() const { return dieContent.dieType == Content::DieType::Hero; }
    const ContentDice::ParsedHeroDie& DieContent() const { return dieContent; }
    /// The name that it has in the content, not the one to show.
    const std::string& Name() const { return dieContent.dieName; }
    /// With "+N" once N sides have been bought.
    std::string NameTranslation() const;
    bool IsUnlocked() const;

    // Balances. A negative amount is ignored, a debit may go below 0, and none of these saves.

    int ExpBalance() const;
    int ShardsBalance() const;
    void CreditExp(int amount);
    void DebitExp(int amount);
    void CreditShards(int amount);
    void DebitShards(int amount);

    // Tiers. One that the content lacks has no sides, and its prices are `Unreachable`.

    /// 0 until it is first forged.
    int Tier() const;
    int MaxTier() const;
    /// Tier 0 included.
    int NumberOfTiers() const { return static_cast<int>(dieContent.heroDieTiers.size()); }
    bool IsMaxTier() const { return Tier() >= MaxTier(); }
    bool IsTierUnlocked(int dieTier) const { return Tier() >= dieTier; }
    const ContentDice::ParsedHeroDieTier* GetDieTier(int tierID) const;

    /// `Unreachable` for every tier once the die is at its highest.
    int TierRequiredShards(int tierID) const;
    int NextTierRequiredShards() const { return TierRequiredShards(Tier() + 1); }
    int NextTierMissingShards() const;
    bool CanUnlockNextTier() const;
    /// Pays the shards and saves, or does nothing if they are short. Forging a locked die makes it owned.
    void UnlockNextTier();

    // Sides. Faces are numbered from 1 to 6.

    std::span<const Side> GetDieSides(int tierID) const;
    const Side* GetDieSide(int tierID, int dieSideID) const;
    /// What the die shows now: for each face in order, the unlocked side of the highest tier.
    std::vector<const Side*> GetDieCurrentSides() const;

    bool IsSideUnlocked(int dieTier, int dieSideID) const;
    bool IsSideUnlocked(const Side& side) const;
    /// Free of charge; `DieManager::UpgradeSide` is the purchase. Saves.
    void UnlockSide(int dieTier, int dieSideID);
    bool HasLockedSide(int tierID) const;
    int NumberOfSidesUpgrades() const;

    int TierSideUpgradeRequiredExp(int tierID) const;
    int TierSideUpgradeRequiredSoft(int tierID) const;
    /// The least experience that buys a side of a forged tier, or `Unreachable`.
    int GetCheapestUpgradeCost() const;

    /// The highest tier in which any side has been bought, or 0.
    int HighestUnlockedSide() const;
    /// The highest tier in which this face has been bought, or 0.
    int GetHighestUnlockedTier(int sideID) const;
    /// The tier of the next side to buy for this face, or `Unreachable`.
    int GetLowestLockedTier(int sideID) const;

    void DebugUnlockAvailableSides();
    void DebugUnlockAvailableTiers();

private:
    bool IsValidTier(int dieTier) const { return dieTier >= 0 && dieTier <= MaxTier(); }

    ContentDice::ParsedHeroDie dieContent;
    DieData* dieData = nullptr;
};

} // namespace Kestrun
