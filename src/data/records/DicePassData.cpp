/*
 * Adds up the pass experience and remembers which levels were claimed on each track. The two
 * tracks keep separate lists, so level 3 can be claimed once on both. Nothing here compares a
 * level with the experience or with premiumUnlocked; that is the caller's part.
 */
#include "data/records/DicePassData.h"

#include "data/records/SaturatingAdd.h"
#include "utility/collections/Collections.h"

namespace Kestrun {

void DicePassData::AddExp(int exp) {
    dicePassExp = SaturatingAdd(dicePassExp, exp);
}

bool DicePassData::IsRegularLevelClaimed(int level) const {
    return Contains(claimedRegularLevels, level);
}

bool DicePassData::IsPremiumLevelClaimed(int level) const {
    return Contains(claimedPremiumLevels, level);
}

void DicePassData::ClaimRegularLevel(int level) {
    // Claiming again changes nothing, so a level is appended at most once.
    if (!IsRegularLevelClaimed(level))
        claimedRegularLevels.push_back(level);
}

void DicePassData::ClaimPremiumLevel(int level) {
    if (!IsPremiumLevelClaimed(level))
        claimedPremiumLevels.push_back(level);
}

void DicePassData::Describe(Archive& archive) {
    archive.Field("dicePassExp", dicePassExp);
    archive.Field("claimedRegularLevels", claimedRegularLevels);
    archive.Field("claimedPremiumLevels", claimedPremiumLevels);
    archive.Field("premiumUnlocked", premiumUnlocked);
}

} // namespace Kestrun
