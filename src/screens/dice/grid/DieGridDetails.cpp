/*
 * Moves the focus to a cell of the grid and describes that cell's side. The new focus is stored
 * before the event is raised, because the cells answer the event by comparing themselves with it.
 * Without a cell only the placeholder is left showing.
 */
#include "screens/dice/grid/DieGridDetails.h"

#include "battle_view/tooltips/DieSideDescription.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/graphics/Text.h"
#include "screens/dice/grid/DieGridSide.h"
#include "screens/dice/grid/DieGridTier.h"
#include "screens/dice/sides/DieSideView.h"

namespace Kestrun {
namespace {

// A cost of 5 against a current 3 adds "+2" in colour, and 2 against 3 adds "-1". An equal cost,
// or no side to compare with, leaves the cost alone.
std::string CostText(const Die::Side& side, const Die::Side* current) {
    const int difference = current ? side.sideStaminaCost - current->sideStaminaCost : 0;
    const std::string cost = fmt::format("{} <sprite name=stamina_icon>", side.sideStaminaCost);
    return difference == 0 ? cost : fmt::format("{} <color=#FFC51F>{:+}", cost, difference);
}

} // namespace

void DieGridDetails::SetDieSide(const Ref<DieGridSide>& cell) {
    *focusedSide = cell;
    FocusChangedEvent.Raise();
    content->SetActive(cell != nullptr);
    placeholder->SetActive(!cell);
    if (!cell)
        return;

    const Die& die = cell->ShownDie();
    const Die::Side& side = cell->SideContent();
    const int face = static_cast<int>(side.dieSideID);
    const int currentTier = die.GetHighestUnlockedTier(face);
    // Null when the cell is itself the side in use on this face, so that it is not compared with
    // itself.
    const Die::Side* current = currentTier == cell->DieTier() ? nullptr : die.GetDieSide(currentTier, face);

    dieSideDescription->SetSide(side, current);
    dieSideDescription->SetCostText(CostText(side, current));
    dieSideView->SetDieSide(die, side);
    // The panel counts the tiers from one, where the rows count them from nought.
    tierLabel->SetText(DieGridTier::TierLabel(cell->DieTier() + 1));
    numberLabel->SetText(fmt::format("NO. {}", side.dieSideID));
    // Otherwise the scroll position of the side shown before would carry over.
    descriptionScroll->SetNormalizedPosition(1.f);
}

} // namespace Kestrun
