/*
 * Shows the sides of a die and follows a selector that pages through its group. Init hands the
 * dice to the selector and asks to open the window, but doesn't fill in the sides itself. That is
 * left to the listener on OnObjectSelected, which passes the selectee on to the SetContent for a
 * battle die or an owned one.
 */
#include "battle_view/windows/DieWallsPopup.h"

#include "battle/dice/GameplayDie.h"
#include "battle/entities/GameplayEntity.h"
#include "battle_view/tooltips/ExtendedDieSideDescription.h"
#include "data/dice/Die.h"
#include "data/dice/DieManager.h"
#include "engine/widgets/graphics/Text.h"

namespace Kestrun {

void DieWallsPopup::OnCreate() {
    dieSelector->OnObjectSelected.AddListener([this](const DieSelector::Selectee& selectee) { SetContent(selectee); });
}

void DieWallsPopup::Init(const std::vector<Ref<Die>>& dice, Die& selected) {
    dieSelector->SetDice(dice, selected);
    TryToOpenWindow();
}

void DieWallsPopup::Init(const GameplayDice& dice, GameplayDie& selected) {
    dieSelector->SetDice(dice, selected);
    TryToOpenWindow();
}

void DieWallsPopup::Init(Die& die) {
    Init({Ref<Die>(die)}, die);
}

void DieWallsPopup::Init(GameplayDie& die) {
    Init({Ref<GameplayDie>(die)}, die);
}

void DieWallsPopup::SetContent(const DieSelector::Selectee& selectee) {
    // The content shown last stays when the die has gone.
    if (selectee.IsGone())
        return;
    if (selectee.gameplayDie)
        SetContent(*selectee.gameplayDie);
    else
        SetContent(*selectee.die);
}

void DieWallsPopup::SetContent(const Die& die) {
    dieName->SetText(die.NameTranslation());
    const auto sides = die.GetDieCurrentSides();
    for (std::size_t face = 0; face < sides.size(); ++face)
        sideDescriptions.at(face)->SetDieSide(*sides[face], die.DieType());
}

void DieWallsPopup::SetContent(const GameplayDie& die) {
    const GameplayEntity& owner = *die.DieOwner();
    // A hero's die goes by its own name, and any other die by the name of its owner.
    dieName->SetText(owner.IsHero() ? DieManager::Instance()->GetDie(die.DieID())->NameTranslation() : owner.Name());
    for (std::size_t face = 0; face < die.DieSides().size(); ++face) {
        const DieSide& side = *die.DieSides()[face];
        sideDescriptions.at(face)->SetDieSide(side);
        // Compares addresses, not contents, so of two identical sides just the rolled one is
        // highlighted.
        sideDescriptions.at(face)->SetRolledHighlight(&side == &die.RolledSide());
    }
}

} // namespace Kestrun
