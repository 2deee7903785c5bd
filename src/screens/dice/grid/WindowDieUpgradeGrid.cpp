/*
 * Shows all tiers of one die as rows that are kept and reused from die to die. Choosing a die adds
 * missing rows, empties all of them, then links and fills them from tier 0 up. Rows are found by
 * tier, which is also their index in the list.
 */
#include "screens/dice/grid/WindowDieUpgradeGrid.h"

#include "data/dice/DieManager.h"
#include "screens/dice/TierRows.h"

#include <ranges>

namespace Kestrun {

void WindowDieUpgradeGrid::SetDie(int dieID) {
    die = DieManager::Instance()->GetDie(dieID);
    if (die)
        PrepareDieTiers();
    else
        Log::Error("There is no die {} for the upgrade grid", dieID);
}

void WindowDieUpgradeGrid::PrepareDieTiers() {
    GrowTierRows(dieTierList, 0, die->MaxTier(), dieTierPrefab, *dieTierParent);
    // A row's Init writes only the cells that its tier has a side for, so the previous die's sides
    // must go first.
    for (const auto& row : dieTierList)
        row->Clear();

    for (int tier = 0; const auto& row : dieTierList) {
        if (const auto below = GetDieGridTier(tier - 1))
            row->Link(*below);
        row->SetActive(tier < die->NumberOfTiers());
        row->Init(*die, tier++);
    }
    OnPrepared.Raise();
}

void WindowDieUpgradeGrid::SetShowDetailsAction(const DieGridSide::ShowDetails& action) {
    for (const auto& row : dieTierList)
        row->SetShowDetailsAction(action);
}

void WindowDieUpgradeGrid::RefreshDieTiers() {
    for (const auto& row : dieTierList | std::views::reverse)
        row->RefreshTierInfo();
}

void WindowDieUpgradeGrid::AnimateTierUpgrade() {
    constexpr int SecondRowDelay = 500;
    // The first forging may make the die owned, which opens its base sides too.
    const bool first = die->Tier() == 1;
    if (first)
        GetDieGridTier(0)->AnimateTierUpgrade(0);
    // The die must already be at its new tier. On reaching tier 1, row 0 starts at once and row 1
    // half a second later; on reaching tier 3, only row 3 plays.
    GetDieGridTier(die->Tier())->AnimateTierUpgrade(first ? SecondRowDelay : 0);
}

Ref<DieGridTier> WindowDieUpgradeGrid::GetDieGridTier(int index) const {
    if (index < 0 || index >= std::ssize(dieTierList))
        return nullptr;
    return dieTierList[static_cast<std::size_t>(index)];
}

} // namespace Kestrun
