/*
 * Looks up pieces of the running battle afresh on each call and keeps nothing in between. The view
 * functions build on the entity lookups and return the node of the card or die found. What comes
 * back is a reference into the battle, good only while that object lasts.
 */
#include "tutorial/battle/BattleParts.h"

#include "battle/GameplayController.h"
#include "battle/dice/GameplayDie.h"
#include "battle/dice/HeroDiceController.h"
#include "battle/enemies/EnemyEntity.h"
#include "battle/enemies/GameplayEnemiesController.h"
#include "battle/hero/HeroEntity.h"
#include "battle_view/BattleView.h"
#include "battle_view/cards/EntityView.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/battle/BattleTutorialController.h"

#include <algorithm>
#include <stdexcept>

namespace Kestrun::Tutorial::BattleParts {
namespace {

Node& CardOf(const GameplayEntity& entity) {
    return Ref(Gameplay::BattleView::CardOf(entity))->GetNode();
}

} // namespace

GameplayController& Battle() {
    return *GameplayController::Instance();
}

BattleTutorialController& Controls() {
    return *TutorialManager::Instance()->battleTutorialController;
}

HeroDiceController& HeroDice() {
    return *Battle().heroDiceController;
}

GameplayDie& GetDie(int dieID) {
    const GameplayDice& dice = HeroDice().DiceList();
    const auto die = std::ranges::find(dice, dieID, &GameplayDie::DieID);
    if (die == dice.end())
        throw std::runtime_error(fmt::format("The hero has no die {}.", dieID));
    // One dereference is for the iterator, the other for the Ref it points at.
    return **die;
}

GameplayDice UsableDice() {
    // A copy, so that erasing leaves the hero's own list whole; its Refs still lead to the same
    // dice.
    GameplayDice dice = HeroDice().DiceList();
    std::erase_if(dice, [](const Ref<GameplayDie>& die) { return !die->CanBeUsed(); });
    return dice;
}

EnemyEntity& FirstEnemy() {
    // The checked access throws on an empty list, as before the enemies arrive.
    return *Battle().enemyController->EnemyList().at(0);
}

Node& HeroView() {
    return CardOf(Battle().Hero());
}

Node& EnemyView() {
    return CardOf(FirstEnemy());
}

Node& EnemyDieView() {
    // Throws in two cases: there is no enemy, or the first one has no die assigned.
    return FirstEnemy().AssignedDice().at(0)->GetNode();
}

} // namespace Kestrun::Tutorial::BattleParts
