/*
 * Turns a single target into the hits of a drop, leaving null what the target is not and the areas
 * false.
 */
#include "battle/targets/DropHits.h"

#include "battle/dice/GameplayDie.h"
#include "battle/enemies/EnemyEntity.h"
#include "battle/hero/HeroEntity.h"
#include "battle/targets/Target.h"

namespace Kestrun::Gameplay {

DropHits DropHits::On(const Target& target) {
    return {.enemy = target.Enemy(), .hero = target.Hero(), .die = target.Die()};
}

} // namespace Kestrun::Gameplay
