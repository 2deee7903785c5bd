#pragma once

#include "core/Manager.h"
#include "data/dice_pass/DicePass.h"

#include <string>
#include <string_view>
#include <vector>

namespace Kestrun {

/// Credits pass experience for cleared encounters and newly met challenges, and keeps track of what has been claimed.
/// The start-up loader does not initialise it, so no season runs in play. Nothing here grants, pays or saves.
class DicePassManager final : public Core::Manager<DicePassManager> {
public:
    static constexpr std::string_view SeasonResource = "dice_1.0v1_dicepass";

    /// Starts the season that ships with the game.
    void Init() override { Init(GetCurrentDicePass()); }
    void Init(DicePass season);

    /// Reads the shipped season. Throws a `ContentError` if it is missing or damaged.
    static DicePass GetCurrentDicePass();

    const DicePass& Pass() const { return pass; }
    const std::vector<DicePass::Tier>& Tiers() const { return pass.tiers; }
    int PassID() const { return pass.id; }
    std::string PassTheme() const;
    /// Negative after the season's end, which ends nothing.
    TimeSpan PassTimeLeft() const;

    int Exp() const;
    void AddExp(int amount);
    /// 0 until the first level is reached.
    int CurrentLevel() const;
    /// 0 for a level that the season lacks.
    int GetLevelExpRequired(int level) const;
    int GetNextLevelExpRequired() const { return GetLevelExpRequired(CurrentLevel() + 1); }

    void ClaimRegularReward(int level);
    void ClaimPremiumReward(int level);
    bool IsRegularRewardClaimed(int level) const;
    bool IsPremiumRewardClaimed(int level) const;

    bool PremiumUnlocked() const;
    void UnlockPremium();

private:
    DicePass pass;
    Subscriptions battleSubscriptions;
};

} // namespace Kestrun
