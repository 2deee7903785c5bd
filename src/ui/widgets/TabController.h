#pragma once

#include "ui/widgets/Tab.h"

#include <vector>

namespace Kestrun {

/// The base of a group of tabs, of which one is selected.
class TabController : public Component {
public:
    /// Appends the tab, and makes this its group.
    void AddTab(Tab& tab);
    const std::vector<Ref<Tab>>& Tabs() const { return tabs; }
    Tab* SelectedTab() const { return selectedTab; }

    /// Selecting the selected tab does nothing. `byUser` tells a click from a screen's own choice.
    void SelectTab(Tab& tab, bool byUser);
    void SelectTab(int index, bool byUser);
    void SelectFirst(bool byUser) { SelectTab(0, byUser); }

protected:
    TabController() = default;

    virtual void OnTabSelected(Tab& /*tab*/, bool /*byUser*/) {}

private:
    std::vector<Ref<Tab>> tabs;
    Ref<Tab> selectedTab;
};

} // namespace Kestrun
