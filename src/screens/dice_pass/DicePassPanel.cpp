/*
 * Fills the dice pass screen from DicePassManager, which holds the level, experience and claims.
 * Open builds one row per tier and then sizes the experience bar from where those rows landed, so
 * the rows must exist and be laid out first. Unlocking premium only touches up the rows already
 * shown.
 */
#include "screens/dice_pass/DicePassPanel.h"

#include "data/dice_pass/DicePassManager.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/widgets/layout/Layout.h"
#include "screens/dice_pass/DicePassRow.h"

#include <algorithm>

namespace Kestrun {
namespace {

DicePassManager& Pass() {
    return *DicePassManager::Instance();
}

} // namespace

void DicePassPanel::Open() {
    if (Pass().Tiers().empty()) {
        Log::Warning("There is no current dice pass to show");
        return;
    }
    SetActive(true);
    CreateRewards();
    UpdateExpBar();
    scrollRect->SetNormalizedPosition(0.f);
    UpdateTimer();
    titleText->SetText(Pass().PassTheme());
    unlockPremiumBtn->SetActive(!Pass().PremiumUnlocked());
}

void DicePassPanel::CreateRewards() {
    for (const auto& row : rows)
        row->GetNode().Destroy();
    rows.clear();

    const DicePassManager& pass = Pass();
    const int level = pass.CurrentLevel();
    for (const auto& tier : pass.Tiers()) {
        DicePassRow& row = rewardsRowTemplate.Instantiate(*rowsLayout);
        // At level 3, tiers 1 to 3 are open and tier 4 is the first one locked. A premium reward
        // also needs the premium pass.
        const bool ahead = level < tier.id;
        row.Init(tier, {.claimed = pass.IsRegularRewardClaimed(tier.id), .locked = ahead},
                 {.claimed = pass.IsPremiumRewardClaimed(tier.id), .locked = ahead || !pass.PremiumUnlocked()});
        row.GetNode().SetName(fmt::format("PassTier{}", tier.id));
        // Index 0 belongs to the fixed first child, so each new row goes in above the earlier ones
        // and the first tier ends up lowest.
        row.GetNode().SetSiblingIndex(1);
        rows.emplace_back(row);
    }
    // UpdateExpBar reads the rows' positions right after this, so the layout can't wait.
    Layout::RebuildNow(*rowsLayout->Parent());
}

// With 100 experience needed for level 2 and 250 for level 3, having 160 gives 60 / 150 = 0.4, and
// the bar ends 40% of the way from row 2 to row 3. At the last tier `next` equals `level`, so the
// span is 0 and the bar stops at that row.
void DicePassPanel::UpdateExpBar() const {
    const int level = Pass().CurrentLevel();
    const int next = std::min(level + 1, static_cast<int>(rows.size()));
    const int from = Pass().GetLevelExpRequired(level);
    const int span = Pass().GetLevelExpRequired(next) - from;
    const float progress = span > 0 ? Clamp01(static_cast<float>(Pass().Exp() - from) / static_cast<float>(span)) : 0.f;
    expBarFill->SetHeight(glm::mix(HeightOfLevel(level), HeightOfLevel(next), progress));
}

// Needs tier ids that run from 1 without gaps, since level n is read from rows[n - 1]. Level 0 is
// the foot of the bar.
float DicePassPanel::HeightOfLevel(int level) const {
    if (level == 0)
        return 0.f;
    return expBarFill->ToLocal(rows[static_cast<std::size_t>(level - 1)]->GetNode().Position()).y;
}

void DicePassPanel::UpdateTimer() const {
    const TimeSpan left = Pass().PassTimeLeft();
    timerText->SetText(fmt::format("{}d {}h", left.Days(), left.Hours()));
}

// Meant to charge nothing, and to leave the saving to the next action.
void DicePassPanel::UnlockBtnClick() {
    Pass().UnlockPremium();
    OnUnlockPremiumSuccess();
}

void DicePassPanel::OnUnlockPremiumSuccess() const {
    unlockPremiumBtn->SetActive(false);
    UnlockPremiumRewards();
}

// Meant to hide even the locks of the tiers ahead, until the next opening.
void DicePassPanel::UnlockPremiumRewards() const {
    if (Pass().CurrentLevel() <= 0)
        return;
    for (const auto& row : rows)
        row->UnlockPremiumReward();
}

} // namespace Kestrun
