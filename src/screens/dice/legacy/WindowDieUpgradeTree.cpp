/*
 * Shows a die's upgrades as rows of sides, one row for each tier, with branch pictures between
 * neighbouring rows. SetDie fills the rows and has to come before the first Show, because the
 * branches are made once, from the rows that exist then. A purchase refreshes every row before it
 * is announced.
 */
#include "screens/dice/legacy/WindowDieUpgradeTree.h"

#include "data/dice/DieManager.h"
#include "engine/widgets/controls/ScrollView.h"
#include "screens/dice/TierRows.h"

#include <algorithm>

namespace Kestrun {

void WindowDieUpgradeTree::SetDie(int dieID) {
    if (const auto die = DieManager::Instance()->GetDie(dieID))
        PrepareDieTiers(*die);
    else
        Log::Error("There is no die {} for the upgrade tree", dieID);
}

void WindowDieUpgradeTree::PrepareDieTiers(Die& die) {
    GrowTierRows(dieTreeTierList, 1, die.MaxTier(), dieTreeTierTemplate, *scrollRect->content);
    for (int tier = 1; const auto& row : dieTreeTierList) {
        // Tier 0 counts as a tier but has no row: a die with 4 tiers shows rows 1 to 3, and rows
        // beyond that are hidden.
        row->SetActive(tier < die.NumberOfTiers());
        row->Init(die, tier++);
        // Each preparation adds its own listener, so a purchase is announced once for each.
        row->OnUpgrade.AddListener([this] {
            RefreshDieTiers();
            OnUpgrade.Raise();
        });
    }
    OnPrepared.Raise();
}

void WindowDieUpgradeTree::Show() {
    SetActive(true);
    if (!std::exchange(connectionsCreated, true))
        CreateConnections();
}

void WindowDieUpgradeTree::ScrollToBottom() {
    scrollRect->SetNormalizedPosition(0.f);
}

void WindowDieUpgradeTree::RefreshDieTiers() {
    for (const auto& row : dieTreeTierList)
        row->RefreshTierInfo();
}

void WindowDieUpgradeTree::CreateConnections() {
    // Connect reads the positions of the rows, so they have to be laid out first.
    Layout::RebuildNow(*scrollRect->content);
    for (std::size_t upper = 1; upper < dieTreeTierList.size(); ++upper)
        Connect(*dieTreeTierList[upper - 1], *dieTreeTierList[upper]);
}

void WindowDieUpgradeTree::Connect(const DieTreeTier& lower, const DieTreeTier& upper) {
    const std::size_t below = lower.UpgradeViews().size();
    const std::size_t above = upper.UpgradeViews().size();
    // Rows of 1 and 1, 1 and 2, 2 and 1 or 2 and 2 sides can be joined. With 0 or 3 sides in
    // either row the pair gets no branch.
    if (std::min(below, above) < 1 || std::max(below, above) > 2) {
        Log::Warning("The upgrade tree cannot join a row of {} sides to one of {}", below, above);
        return;
    }

    const auto& shape = below != above ? oneToTwoSegmentPrefab
                        : below == 1   ? oneToOneSegmentPrefab
                                       : twoToTwoSegmentPrefab;
    Node& segment = shape.Instantiate(*connectionsParent);
    // The shape for unequal rows has one end below and two above, so for two sides below and one
    // above it is turned upside down.
    if (below > above)
        segment.SetScale(segment.Scale() * Vec2(1.f, -1.f));
    // Rows at heights 100 and 300 put the segment at 200, plus the offset.
    const Vec2 between = (lower.GetNode().Position() + upper.GetNode().Position()) / 2.f;
    segment.SetPosition(between + Vec2(0.f, segmentsHeightOffset));
}

} // namespace Kestrun
