#pragma once

#include "screens/dice/legacy/TreeDieSide.h"

#include <vector>

namespace Kestrun {

/// One tier's row of the upgrade tree.
class DieTreeTier final : public Component {
public:
    void Init(Die& shownDie, int tier);
    void RefreshTierInfo();
    void PrepareTierSides();
    /// The cells that hold a side.
    std::vector<Ref<TreeDieSide>> UpgradeViews() const;

    Event<> OnUpgrade;

    Ref<Text> tierInfoText;
    Ref<Node> lockedTierBg;
    /// One for each face.
    std::vector<Ref<TreeDieSide>> dieSideViewList;

private:
    Ref<Die> die;
    int dieTier = 0;
};

} // namespace Kestrun
