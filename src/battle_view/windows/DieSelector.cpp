/*
 * Pages through dice, either from the player's data or from the battle; an entry sets one of its
 * two pointers, and that tells which kind it is. Both SetDice overloads hand the entries to
 * SetObjects, and the selection event leads to SetDieView. Late updates drop battle dice that are
 * gone.
 */
#include "battle_view/windows/DieSelector.h"

#include "battle/dice/GameplayDie.h"
#include "battle/entities/GameplayEntity.h"
#include "data/dice/Die.h"
#include "data/dice/DieManager.h"
#include "ui/rewards/ItemView.h"

namespace Kestrun {

// An entry with neither pointer counts as gone, as does a battle die whose owner is missing.
bool DieSelectee::IsGone() const {
    if (!gameplayDie)
        return !die;
    const auto& owner = gameplayDie->DieOwner();
    return gameplayDie->GetNode().IsDoomed() || !owner || owner->IsGone();
}

void DieSelector::OnCreate() {
    ObjectSelector::OnCreate();
    OnObjectSelected.AddListener([this](const Selectee& selectee) { SetDieView(selectee); });
}

void DieSelector::OnLateUpdate() {
    if (selectees.empty())
        return;
    // The page that is being read stays until it is turned.
    const Selectee shown = GetCurrentObject();
    // The list is set again just when something was dropped, so the selection is not renewed on
    // every update.
    if (std::erase_if(selectees, [&](const Selectee& other) { return other != shown && other.IsGone(); }) > 0)
        SetObjects(selectees, shown);
}

void DieSelector::SetDice(const std::vector<Ref<Die>>& dice, Die& selected) {
    selectees.clear();
    for (const auto& die : dice)
        selectees.push_back({.die = die});
    SetObjects(selectees, {.die = selected});
}

void DieSelector::SetDice(const GameplayDice& dice, GameplayDie& selected) {
    selectees.clear();
    for (const auto& die : dice)
        selectees.push_back({.gameplayDie = die});
    SetObjects(selectees, {.gameplayDie = selected});
}

void DieSelector::SetDieView(const Selectee& selectee) {
    // Past this check either die is set or the battle die has an owner, so the dereferences below
    // hold.
    if (selectee.IsGone())
        return;
    if (selectee.die)
        itemView->SetDie(*selectee.die);
    else if (const GameplayEntity& owner = *selectee.gameplayDie->DieOwner(); owner.IsHero())
        itemView->SetDie(*DieManager::Instance()->GetDie(selectee.gameplayDie->DieID()));
    else
        itemView->SetEntity(owner);
}

} // namespace Kestrun
