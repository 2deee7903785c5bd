/*
 * Declares the battle classes without defining them, so that headers can name them in references
 * and `Ref` members and need not include one another. Code that uses their members still has to
 * include the full definition.
 */
#pragma once

// The battle's classes by name, usable unqualified anywhere in `Kestrun`.

#include "utility/Prelude.h"

#include <memory>
#include <vector>

namespace Kestrun::Gameplay {

class ActionResult;
class DieAction;
class DieSide;
class EnemyDiceController;
class EnemyEntity;
class EntityEffect;
class GameplayCommand;
class GameplayController;
class GameplayCore;
class GameplayDiceController;
class GameplayDie;
class GameplayEnemiesController;
class GameplayEntity;
class GameplayHeroController;
class GameplayStatistics;
class HeroDiceController;
class HeroEntity;
class HeroUnique;
class IBattleHost;
class IBattleView;
class IDiceTable;
class SpellAction;
class Target;
class UseDieCommand;
struct DropHits;

using GameplayDice = std::vector<Ref<GameplayDie>>;
using DieActionList = std::vector<std::shared_ptr<DieAction>>;

} // namespace Kestrun::Gameplay

namespace Kestrun {
using namespace Gameplay;
// These three belong to `Kestrun` itself. Declared inside `Gameplay` they would be different types
// of the same name.
class Die;
class Hero;
class Spell;
} // namespace Kestrun
