/*
 * Writes a die's current values into the widgets of the overview and of the list of sides. Neither
 * panel keeps the die or listens for changes, so SetDie has to be called again after each change.
 */
#include "screens/dice/info/DieInfoPanels.h"

#include "battle_view/tooltips/DieSideDescription.h"
#include "engine/widgets/graphics/Text.h"
#include "screens/dice/cards/ShardsBar.h"
#include "screens/dice/sides/DieSideView.h"
#include "ui/rewards/ItemView.h"
#include "utility/text/FormatHelper.h"

namespace Kestrun {

void DieOverviewPanel::SetDie(Die& die) {
    shardsBar->SetDie(die);
    expText->SetText(fmt::format("<sprite name=xp_icon> {}", die.ExpBalance()));
    icon->SetDie(die);
}

void DieDetailsPanel::SetDie(const Die& die) {
    const auto sides = die.GetDieCurrentSides();
    // The number comes from the position in the list: index 3 reads "NO. IV". The list must not
    // hold more than FaceCount sides, as the arrays are indexed without a check.
    for (std::size_t index = 0; index < sides.size(); ++index) {
        dieSideDescriptions[index]->SetSide(*sides[index]);
        dieSideViews[index]->SetDieSide(die, *sides[index]);
        numberTexts[index]->SetText("NO. " + FormatHelper::ToRomanDigit(static_cast<int>(index) + 1));
    }
}

} // namespace Kestrun
