#pragma once

#include "screens/dice/page/DiceScreenUI.h"
#include "ui/widgets/TabController.h"

namespace Kestrun {

/// A tab that stands for one type of die, or for all.
class DieTypeTab final : public Tab {
public:
    DiceScreenUI::DieTypeFilter dieTypeFilter = DiceScreenUI::DieTypeFilter::All;
};

/// The dice page's row of `DieTypeTab`s.
class DieTypeTabController final : public TabController {
public:
    Ref<DiceScreenUI> diceScreenUI;

private:
    void OnTabSelected(Tab& tab, bool byUser) override {
        diceScreenUI->OnTabSelected(dynamic_cast<DieTypeTab&>(tab), byUser);
    }
};

} // namespace Kestrun
