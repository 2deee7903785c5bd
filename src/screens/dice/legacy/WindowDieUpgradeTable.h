#pragma once

#include "screens/dice/legacy/DieUpgradeRow.h"

#include <vector>

namespace Engine {
class ScrollView;
}

namespace Kestrun {

/// An older view of a die's upgrades, which no screen opens: the first side of each tier above 0, for soft currency.
class WindowDieUpgradeTable final : public Component {
public:
    void SetDie(int dieID);
    void Show();
    void Hide() { SetActive(false); }
    void ScrollToBottom();
    void RefreshDieTiers();

    Event<> OnPrepared;
    Event<> OnUpgrade;

    Template<DieUpgradeRow> dieUpgradeRowTemplate;
    /// Its content holds the rows.
    Ref<ScrollView> scrollRect;

private:
    void PrepareDieTiers(Die& die);

    /// From tier 1 up.
    std::vector<Ref<DieUpgradeRow>> upgradeRows;
};

} // namespace Kestrun
