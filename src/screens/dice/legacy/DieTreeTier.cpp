/*
 * Shows one tier of the upgrade tree, with the tier's sides packed into the first cells of the
 * row. Cells left over are hidden, and that is also how UpgradeViews tells which ones hold a side.
 */
#include "screens/dice/legacy/DieTreeTier.h"

#include "engine/widgets/graphics/Text.h"

namespace Kestrun {

void DieTreeTier::Init(Die& shownDie, int tier) {
    die = shownDie;
    dieTier = tier;
    RefreshTierInfo();
    PrepareTierSides();
}

void DieTreeTier::RefreshTierInfo() {
    tierInfoText->SetText(fmt::format("LVL. {}", dieTier));
    lockedTierBg->SetActive(!die->IsTierUnlocked(dieTier));
    for (const auto& cell : dieSideViewList)
        cell->Refresh();
}

void DieTreeTier::PrepareTierSides() {
    for (const auto& cell : dieSideViewList)
        cell->SetActive(false);
    for (std::size_t index = 0; const Die::Side& side : die->GetDieSides(dieTier)) {
        // Cells are taken in list order, not by face: a tier with two sides uses cells 0 and 1.
        // More sides than cells makes `at` throw.
        TreeDieSide& cell = *dieSideViewList.at(index++);
        cell.Init(*die, side, dieTier);
        cell.OnUpgrade.AddListener([this] { OnUpgrade.Raise(); });
        cell.SetActive(true);
    }
}

std::vector<Ref<TreeDieSide>> DieTreeTier::UpgradeViews() const {
    auto cells = dieSideViewList;
    // Looks at the cell's own flag, so the answer is right even while the whole tree is hidden.
    std::erase_if(cells, [](const auto& cell) { return !cell->GetNode().IsActiveSelf(); });
    return cells;
}

} // namespace Kestrun
