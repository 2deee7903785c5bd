#pragma once

#include "utility/serialization/Archive.h"

#include <vector>

namespace Kestrun {

/// The saved progress on the dice pass and its two reward tracks. Nothing here saves.
class DicePassData {
public:
    int DicePassExp() const { return dicePassExp; }
    void AddExp(int exp);

    bool PremiumUnlocked() const { return premiumUnlocked; }
    void UnlockPremium() { premiumUnlocked = true; }

    bool IsRegularLevelClaimed(int level) const;
    bool IsPremiumLevelClaimed(int level) const;
    void ClaimRegularLevel(int level);
    void ClaimPremiumLevel(int level);

    void Describe(Archive& archive);

private:
    int dicePassExp = 0;
    std::vector<int> claimedRegularLevels;
    std::vector<int> claimedPremiumLevels;
    bool premiumUnlocked = false;
};

} // namespace Kestrun
