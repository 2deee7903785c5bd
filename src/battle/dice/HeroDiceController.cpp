/*
 * Makes a battle die for each die that the hero has selected, then shows them to the view together
 * and blocks dragging.
 */
#include "battle/dice/HeroDiceController.h"

#include "battle/dice/GameplayDie.h"
#include "battle/hero/HeroEntity.h"
#include "battle/presentation/BattlePresentation.h"
#include "data/dice/Die.h"
#include "data/heroes/Hero.h"

#include <algorithm>

namespace Kestrun::Gameplay {

void HeroDiceController::CreateHeroDice(HeroEntity& hero) {
    for (const Ref<Die>& ownedDie : hero.Hero().GetSelectedDice())
        CreateHeroDie(hero, *ownedDie);
    BattlePresentation::View().HeroDiceCreated(DiceList());
    DisableDiceInteraction();
}

GameplayDie& HeroDiceController::CreateHeroDie(HeroEntity& hero, const Die& ownedDie) {
    // The new die has no sides until `Init`, so nothing may read its roll in between.
    GameplayDie& die = AddDie(hero, -1);
    die.Init(ownedDie);
    return die;
}

bool HeroDiceController::HasUnusedDie() const {
    return std::ranges::any_of(DiceList(), &GameplayDie::CanBeUsed);
}

} // namespace Kestrun::Gameplay
