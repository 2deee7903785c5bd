/*
 * Checks the state of the running battle and throws a Failure at the first rule that is broken.
 * The hero and each enemy pass the same checks, followed by those on the hero's hand and on the
 * enemies' row of dice. It reads the battle without changing it, and is meant for moments when no
 * action is half done.
 */
#include "playtest/battles/BattleInvariants.h"

#include "battle/GameplayController.h"
#include "battle/dice/EnemyDiceController.h"
#include "battle/dice/GameplayDie.h"
#include "battle/dice/HeroDiceController.h"
#include "battle/effects/EntityEffect.h"
#include "battle/enemies/EnemyEntity.h"
#include "battle/enemies/GameplayEnemiesController.h"
#include "battle/hero/HeroEntity.h"
#include "playtest/hands/Failure.h"

#include <algorithm>

namespace Playtest {

using namespace Kestrun;

namespace {

void Require(bool holds, const GameplayEntity& entity, std::string_view fault) {
    if (!holds)
        throw Failure("{} {}", entity.CharacterID(), fault);
}

void CheckCombatant(const GameplayEntity& entity) {
    Require(!entity.IsDead(), entity, "is dead but still on the field");
    // No health is allowed just while a combatant is reviving.
    Require(entity.Health() > 0 || entity.IsReviving(), entity, "lives without health");
    Require(entity.Health() <= entity.MaxHealth(), entity, "has more health than its maximum");
    Require(entity.Shield() >= 0, entity, "has a negative shield");
    Require(entity.Stamina() >= 0, entity, "has negative stamina");
    for (const auto& effect : entity.EffectList())
        Require(entity.GetEffect(effect->Type()) == effect, entity, "carries two effects of one type");
    // The null test comes first because the owner is read through the die.
    for (const auto& die : entity.AssignedDice())
        Require(die && die->DieOwner() == &entity, entity, "holds a die that is not its own");
}

} // namespace

void CheckBattleInvariants() {
    const auto& battle = *GameplayController::Instance();
    const HeroEntity& hero = battle.Hero();
    CheckCombatant(hero);
    Require(hero.CurrentMana() >= 0 && hero.CurrentMana() <= hero.MaxMana(), hero, "has mana out of range");
    Require(hero.IncomingDamage() >= 0, hero, "expects negative damage");
    Require(!battle.SelectedHeroDie(), hero, "has a die stuck in the hand");
    Require(battle.heroDiceController->AreDiceSelected(), hero, "has a die outside the tray");
    Require(battle.enemyController->IsAnyEnemyAlive(), hero, "has a turn with no one to fight");

    GameplayDice rowDice;
    for (const auto& enemy : battle.enemyController->EnemyList()) {
        CheckCombatant(*enemy);
        rowDice.insert(rowDice.end(), enemy->AssignedDice().begin(), enemy->AssignedDice().end());
    }
    // Compares element by element, so a missing, extra or swapped die fails, even if each enemy's
    // own dice are in order.
    if (rowDice != battle.enemyDiceController->DiceList())
        throw Failure("The enemies' dice are not those of the row, in its order");
}

} // namespace Playtest
