/*
 * Creates the hero's combatant once, on a child node, and keeps it; until then the hero counts as
 * not alive.
 */
#include "battle/hero/GameplayHeroController.h"

#include "battle/hero/HeroEntity.h"

namespace Kestrun::Gameplay {

void GameplayHeroController::PrepareHero(Kestrun::Hero& ownedHero) {
    if (hero)
        return;
    hero = GetNode().AddChild("Hero").Add<HeroEntity>();
    hero->Init(ownedHero);
}

bool GameplayHeroController::IsHeroAlive() const {
    return hero && hero->IsAlive();
}

} // namespace Kestrun::Gameplay
