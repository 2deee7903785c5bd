#pragma once

#include "battle/BattleFwd.h"

namespace Kestrun::Tutorial {
class BattleTutorialController;
}

/// How the steps of a script reach the running battle. Each throws if what it looks for is not there, and no enemy is
/// there yet when a script is built.
namespace Kestrun::Tutorial::BattleParts {

GameplayController& Battle();
BattleTutorialController& Controls();

HeroDiceController& HeroDice();
/// The first of the hero's dice with this id.
GameplayDie& GetDie(int dieID);
/// Those of the hero that are not yet spent.
GameplayDice UsableDice();
EnemyEntity& FirstEnemy();

Node& HeroView();
Node& EnemyView();
Node& EnemyDieView();

} // namespace Kestrun::Tutorial::BattleParts
