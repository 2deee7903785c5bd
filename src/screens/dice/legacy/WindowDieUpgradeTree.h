#pragma once

#include "screens/dice/legacy/DieTreeTier.h"

#include <vector>

namespace Engine {
class ScrollView;
}

namespace Kestrun {

/// An older view of a die's upgrades, which no screen opens: a row for each tier above 0, joined by branches. It can
/// join only rows of one or two sides.
class WindowDieUpgradeTree final : public Component {
public:
    void SetDie(int dieID);
    /// Draws the branches the first time.
    void Show();
    void Hide() { SetActive(false); }
    void ScrollToBottom();
    void RefreshDieTiers();

    Event<> OnPrepared;
    Event<> OnUpgrade;

    Template<DieTreeTier> dieTreeTierTemplate;
    /// Its content holds the rows.
    Ref<ScrollView> scrollRect;
    Ref<Node> connectionsParent;
    /// Named from the lower row to the upper.
    Template<Node> oneToOneSegmentPrefab;
    Template<Node> oneToTwoSegmentPrefab;
    Template<Node> twoToTwoSegmentPrefab;
    float segmentsHeightOffset = 0.f;

private:
    void PrepareDieTiers(Die& die);
    void CreateConnections();
    void Connect(const DieTreeTier& lower, const DieTreeTier& upper);

    /// From tier 1 up.
    std::vector<Ref<DieTreeTier>> dieTreeTierList;
    bool connectionsCreated = false;
};

} // namespace Kestrun
