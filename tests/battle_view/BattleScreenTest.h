/*
 * Gives the battle view tests a driver for the whole game and short ways to the parts of the
 * current battle. The accessors dereference the running battle, so they may be used only after one
 * has been entered and before it is left.
 */
#pragma once

#include "battle/GameplayController.h"
#include "battle/dice/GameplayDie.h"
#include "battle/dice/HeroDiceController.h"
#include "battle/enemies/EnemyEntity.h"
#include "battle/enemies/GameplayEnemiesController.h"
#include "battle/hero/HeroEntity.h"
#include "playtest/driver/Driver.h"

#include <gtest/gtest.h>

namespace Kestrun {

/// The whole game, with shortcuts to the battle that it is in.
class BattleScreenTest : public testing::Test {
protected:
    static GameplayController& Battle() { return *GameplayController::Instance(); }
    static GameplayEnemiesController& Enemies() { return *Battle().enemyController; }
    static EnemyEntity& Enemy(std::size_t index) { return *Enemies().EnemyList().at(index); }
    static GameplayDie& HeroDie(std::size_t index) { return *Battle().heroDiceController->DiceList().at(index); }

    // Deals exactly the health that is left, then has the controller check for deaths at once, so
    // the test needs no attack to be played out.
    static void Kill(EnemyEntity& enemy) {
        enemy.ApplyDamage(enemy.Health(), {}, true);
        Enemies().CheckAliveEnemies();
    }

    /// Reaches the player's first move against these enemies.
    void Face(std::vector<std::string> enemies) const {
        game.EnterBattle({.level = 12});
        // The level's own enemies must have arrived first, or they could still turn up after the
        // ones that are spawned here.
        game.Until("the enemies", [] { return Enemies().IsAnyEnemyAlive(); });
        ContentWorld::ParsedEncounter encounter;
        encounter.encounterEnemies = std::move(enemies);
        Enemies().SpawnEncouterEnemies(encounter);
        game.AwaitPlayersMove();
    }

    Playtest::Driver game;
};

} // namespace Kestrun
