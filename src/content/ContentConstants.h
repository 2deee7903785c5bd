#pragma once

#include "content/ContentScriptable.h"

#include <string>
#include <vector>

namespace Content {

/// The game's tuning numbers.
class ContentConstants : public ContentScriptable<ContentConstants> {
public:
    // What a new save holds.
    int startSoft = 0;
    int startHard = 0;
    int startHeroID = 0;
    int startTexp = 0;
    std::vector<int> startDiceIDs;
    /// `SpellID` numbers, with one charge each.
    std::vector<int> startSpellIDs;

    /// The focus stacks needed to gain `focusBonus`.
    int focusReq = 0;
    int focusBonus = 0;
    /// Shield damage is the source's shield times this, rounded up.
    float bitingShieldMultiplier = 0.f;
    /// The price of filling up all common spells.
    int commonSpellSoftCost = 0;
    /// The price of one random rare spell.
    int rareSpellSoftCost = 0;
    /// Stamina regained by sacrificing a die.
    int staminaPerDice = 0;
    int staminaPerEmptyDice = 0;
    /// Each turn, after the first roll.
    int rerolls = 0;
    /// The most charges that a common spell holds.
    int spellsCommonCap = 0;
    /// Dice pass experience for each newly completed challenge.
    int starPassXp = 0;
    /// Levels that the map shows beyond the highest unlocked one.
    int stageFow = 0;
    int globalShardsToShardsRatio = 0;

    // The defaults of remote values.
    int raterTriggerStageID = 0;
    /// Of "soft;hard;key", paired with the amounts by position.
    std::string raterRewards;
    std::string raterRewardsAmount;
    int energyMax = 0;
    /// Seconds for each point.
    std::string energyRegen;
    /// "amount;cooldown"
    std::string energyShopFree;
    /// "amount;cooldown;limit"
    std::string energyShopAd;
    /// "amount;cost;limit"
    std::string energyShopHard;

    // Whole percents.
    float dodgeValue = 0.f;
    float markValue = 0.f;
    float moldValue = 0.f;
    float weakValue = 0.f;
    float exhaustedValue = 0.f;

    int slowValue = 0;
    /// Damage for each turn that venom has left.
    int venomMulti = 0;
    /// Stamina for each turn that invigoration has left.
    int invigorateMulti = 0;
    int deepBreathValue = 0;

    float DodgeValuePercent() const { return dodgeValue / 100.f; }
    float MarkValuePercent() const { return markValue / 100.f; }
    float MoldValuePercent() const { return moldValue / 100.f; }
    float WeakValuePercent() const { return weakValue / 100.f; }
    float ExhaustedValuePercent() const { return exhaustedValue / 100.f; }

    void Describe(Archive& archive);
};

} // namespace Content
