#include "battle_view/windows/DieSelector.h"

#include "battle/dice/GameplayDie.h"
#include "battle/entities/GameplayEntity.h"
#include "data/dice/Die.h"
#include "data/dice/DieManager.h"
#include "ui/rewards/ItemView.h"

namespace Kestrun {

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

void DieSelector::SetDice(const std::vector<Ref<Die>>& dice, Die& selected) {
    std::vector<Selectee> list;
    for (const auto& die : dice)
        list.push_back({.die = die});
    SetObjects(std::move(list), {.die = selected});
}

void DieSelector::SetDice(const GameplayDice& dice, GameplayDie& selected) {
    std::vector<Selectee> list;
    for (const auto& die : dice)
        list.push_back({.gameplayDie = die});
    SetObjects(std::move(list), {.gameplayDie = selected});
}

void DieSelector::SetDieView(const Selectee& selectee) {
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
