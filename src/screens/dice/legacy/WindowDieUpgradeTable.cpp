/*
 * Lists one side for each tier of a die in a scroll view. SetDie looks the die up and prepares the
 * rows, which are kept from one die to the next. A purchase in one row refreshes them all and is
 * then passed on through OnUpgrade.
 */
#include "screens/dice/legacy/WindowDieUpgradeTable.h"

#include "data/dice/DieManager.h"
#include "engine/widgets/controls/ScrollView.h"
#include "screens/dice/TierRows.h"

namespace Kestrun {

void WindowDieUpgradeTable::SetDie(int dieID) {
    if (const auto die = DieManager::Instance()->GetDie(dieID))
        PrepareDieTiers(*die);
    else
        Log::Error("There is no die {} for the upgrade table", dieID);
}

void WindowDieUpgradeTable::PrepareDieTiers(Die& die) {
    GrowTierRows(upgradeRows, 1, die.MaxTier(), dieUpgradeRowTemplate, *scrollRect->content);
    for (int tier = 0; const auto& row : upgradeRows) {
        const auto sides = die.GetDieSides(++tier);
        // A row can be left from a die with more tiers, so one without sides is hidden. The check
        // also guards front() below, which needs at least one side.
        row->SetActive(!sides.empty());
        if (sides.empty())
            continue;
        row->Init(die, tier, static_cast<int>(sides.front().dieSideID));
        // Each preparation adds its own listener, so a purchase is announced once for each.
        row->OnUpgrade.AddListener([this] {
            RefreshDieTiers();
            OnUpgrade.Raise();
        });
    }
    ScrollToBottom();
    OnPrepared.Raise();
}

void WindowDieUpgradeTable::Show() {
    SetActive(true);
    ScrollToBottom();
}

void WindowDieUpgradeTable::ScrollToBottom() {
    // Zero is the bottom end, where this view starts each time it is shown.
    scrollRect->SetNormalizedPosition(0.f);
}

void WindowDieUpgradeTable::RefreshDieTiers() {
    for (const auto& row : upgradeRows)
        row->Refresh();
}

} // namespace Kestrun
