/*
 * Passes a selection on to the tabs: it records the choice, updates each member and then calls
 * `OnTabSelected`.
 */
#include "ui/widgets/TabController.h"

namespace Kestrun {

void TabController::AddTab(Tab& tab) {
    tab.tabController = this;
    tabs.emplace_back(tab);
}

void TabController::SelectTab(Tab& tab, bool byUser) {
    if (selectedTab == &tab)
        return;
    selectedTab = tab;
    for (const auto& member : tabs) {
        if (member == &tab)
            member->Select();
        else
            member->Deselect();
    }
    OnTabSelected(tab, byUser);
}

void TabController::SelectTab(int index, bool byUser) {
    // `at` throws for an index outside the list, negative ones included.
    SelectTab(*tabs.at(static_cast<std::size_t>(index)), byUser);
}

} // namespace Kestrun
