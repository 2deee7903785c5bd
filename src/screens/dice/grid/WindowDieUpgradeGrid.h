#pragma once

#include "screens/dice/grid/DieGridTier.h"

#include <vector>

namespace Kestrun {

/// Every side that a die has or can get: a row for each tier, with tier 0 at the bottom, and a column for each face.
class WindowDieUpgradeGrid final : public Component {
public:
    /// Fills the rows anew, and makes only those that are missing.
    void SetDie(int dieID);
    /// Reaches the cells that exist now.
    void SetShowDetailsAction(const DieGridSide::ShowDetails& action);
    void RefreshDieTiers();
    /// Clears the lock from the row that has just been forged.
    void AnimateTierUpgrade();

    /// None for a tier that has no row.
    Ref<DieGridTier> GetDieGridTier(int index) const;

    Event<> OnPrepared;

    Ref<Node> dieTierParent;
    Template<DieGridTier> dieTierPrefab;

private:
    void PrepareDieTiers();

    /// By tier.
    std::vector<Ref<DieGridTier>> dieTierList;
    Ref<Die> die;
};

} // namespace Kestrun
