/*
 * Runs the current season: it turns battle results into pass experience and answers questions
 * about levels, rewards and time left. The season itself is held here, while experience, claims
 * and the premium unlock live in the account's saved data. `GetCurrentDicePass` only loads a
 * season; it takes effect once it is handed to `Init`.
 */
#include "data/dice_pass/DicePassManager.h"

#include "content/ContentConstants.h"
#include "data/campaign/BattleManager.h"
#include "data/clock/ServerTime.h"
#include "data/save/GameData.h"
#include "engine/storage/Files.h"

#include <algorithm>
#include <utility>

namespace Kestrun {
namespace {

DicePassData& Progress() {
    return GameData::AccountData().DicePassData();
}

} // namespace

void DicePassManager::Init(DicePass season) {
    pass = std::move(season);

    BattleManager& battles = *BattleManager::Instance();
    // Dropping the earlier subscriptions keeps a second `Init` from crediting each battle twice.
    battleSubscriptions.Clear();
    battleSubscriptions += battles.OnEncounterCompleted.Subscribe(
        [this](const ContentWorld::ParsedEncounter& encounter) { AddExp(encounter.passXp); });
    battleSubscriptions += battles.OnLevelCompleted.Subscribe([this](const GameResultData& result) {
        // Counts only challenges that this result newly completed: two of them at 10 experience
        // each add 20.
        const auto newChallenges = static_cast<int>(std::ranges::count(result.NewCompletedChallenges(), true));
        AddExp(newChallenges * ContentConstants::Instance().starPassXp);
    });
}

DicePass DicePassManager::GetCurrentDicePass() {
    const auto document = Files::Read(Application::Current().ResourceFolder() / fmt::format("{}.json", SeasonResource));
    if (!document)
        throw ContentError(fmt::format("The dice pass season {} is missing.", SeasonResource));
    return DicePass::Parse(*document);
}

std::string DicePassManager::PassTheme() const {
    return pass.theme.empty() ? "No title" : pass.theme;
}

// Negative once the season has ended.
TimeSpan DicePassManager::PassTimeLeft() const {
    return pass.endDate - ServerTime::UtcNow();
}

int DicePassManager::Exp() const {
    return Progress().DicePassExp();
}

void DicePassManager::AddExp(int amount) {
    Progress().AddExp(amount);
}

// Counts the tiers before the first unreached one, so the tiers have to be sorted by points. With
// thresholds of 0, 100 and 250, 120 points give level 2, and exactly 250 give level 3.
int DicePassManager::CurrentLevel() const {
    const auto unreached =
        std::ranges::find_if(pass.tiers, [this](const DicePass::Tier& tier) { return Exp() < tier.pointsRequired; });
    return static_cast<int>(unreached - pass.tiers.begin());
}

int DicePassManager::GetLevelExpRequired(int level) const {
    const DicePass::Tier* tier = pass.GetTier(level);
    return tier ? tier->pointsRequired : 0;
}

// Passes the claim to the saved progress; the tier's reward object is not handed out here.
void DicePassManager::ClaimRegularReward(int level) {
    Progress().ClaimRegularLevel(level);
}

void DicePassManager::ClaimPremiumReward(int level) {
    Progress().ClaimPremiumLevel(level);
}

bool DicePassManager::IsRegularRewardClaimed(int level) const {
    return Progress().IsRegularLevelClaimed(level);
}

bool DicePassManager::IsPremiumRewardClaimed(int level) const {
    return Progress().IsPremiumLevelClaimed(level);
}

bool DicePassManager::PremiumUnlocked() const {
    return Progress().PremiumUnlocked();
}

void DicePassManager::UnlockPremium() {
    Progress().UnlockPremium();
}

} // namespace Kestrun
