#pragma once

#include "core/Manager.h"
#include "data/dice/Die.h"

#include <vector>

namespace Kestrun {

/// Holds a `Die` for every hero and weapon die of the content, owned or not; unlocks them and sells their sides.
class DieManager final : public Core::Manager<DieManager> {
public:
    /// Carries the die's id. A die that becomes owned by being forged does not raise it.
    Event<int> OnDieUnlocked;
    /// Carries the die's id and its new tier.
    Event<int, int> OnDieTierUpgrade;
    static inline AppEvent<> DieTierUpgradeEvent;
    static inline AppEvent<> DieSideUpgradeEvent;

    void Init() override;

    /// In content order, locked ones included.
    const std::vector<Ref<Die>>& DieList() const { return dice; }
    std::vector<Ref<Die>> UnlockedDice() const;
    /// None for an id that the content lacks.
    Ref<Die> GetDie(int dieID) const;
    bool IsDieUnlocked(int dieID) const;
    bool IsDieMaxLevel(int dieID) const;

    /// Makes it owned, at tier 0.
    void UnlockDie(int dieID);
    /// Saves. Shards never unlock or forge a die by themselves.
    void AddDieShards(int dieID, int shardAmount);
    /// Checks nothing: the caller offers only sides that can be bought, and the tutorial passes a price of 0.
    void UpgradeSide(Die& die, const Die::Side& side, int expUsed);

    /// Whether the die is owned and a side of a forged tier can be paid for.
    bool IsDieUpgradeAvailable(const Die& die) const;
    bool IsAnyDieUpgradeAvailable() const;

private:
    void AddDie(int dieID);

    std::vector<Ref<Die>> dice;
};

} // namespace Kestrun
