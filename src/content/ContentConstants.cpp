/*
 * Ties each tuning number to the name under which the archive knows it.
 */
#include "content/ContentConstants.h"

namespace Content {

// The strings are the archive's names and the second arguments the members. Renaming a member
// alone leaves the archive's name as it was, while a new constant needs a line here besides its
// declaration.
void ContentConstants::Describe(Archive& archive) {
    archive.Field("startSoft", startSoft);
    archive.Field("startHard", startHard);
    archive.Field("startHeroID", startHeroID);
    archive.Field("startTexp", startTexp);
    archive.Field("startDiceIDs", startDiceIDs);
    archive.Field("startSpellIDs", startSpellIDs);
    archive.Field("focusReq", focusReq);
    archive.Field("focusBonus", focusBonus);
    archive.Field("bitingShieldMultiplier", bitingShieldMultiplier);
    archive.Field("commonSpellSoftCost", commonSpellSoftCost);
    archive.Field("rareSpellSoftCost", rareSpellSoftCost);
    archive.Field("staminaPerDice", staminaPerDice);
    archive.Field("staminaPerEmptyDice", staminaPerEmptyDice);
    archive.Field("rerolls", rerolls);
    archive.Field("spellsCommonCap", spellsCommonCap);
    archive.Field("starPassXp", starPassXp);
    archive.Field("stageFow", stageFow);
    archive.Field("globalShardsToShardsRatio", globalShardsToShardsRatio);
    archive.Field("raterTriggerStageID", raterTriggerStageID);
    // The rewards and their amounts are two separate strings matched by position, so a change to
    // the order or number of entries in one has to be made in the other.
    archive.Field("raterRewards", raterRewards);
    archive.Field("raterRewardsAmount", raterRewardsAmount);
    archive.Field("energyMax", energyMax);
    archive.Field("energyRegen", energyRegen);
    archive.Field("energyShopFree", energyShopFree);
    archive.Field("energyShopAd", energyShopAd);
    archive.Field("energyShopHard", energyShopHard);
    // From here to exhaustedValue the numbers are whole percents: 25 is stored as 25, and the
    // matching Percent getter gives 0.25.
    archive.Field("dodgeValue", dodgeValue);
    archive.Field("markValue", markValue);
    archive.Field("moldValue", moldValue);
    archive.Field("weakValue", weakValue);
    archive.Field("exhaustedValue", exhaustedValue);
    archive.Field("slowValue", slowValue);
    archive.Field("venomMulti", venomMulti);
    archive.Field("invigorateMulti", invigorateMulti);
    archive.Field("deepBreathValue", deepBreathValue);
}

} // namespace Content
