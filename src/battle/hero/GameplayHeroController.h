#pragma once

#include "battle/BattleFwd.h"
#include "core/Controller.h"

namespace Kestrun::Gameplay {

/// The hero's side of a battle.
class GameplayHeroController final : public Core::Controller<GameplayHeroController> {
public:
    /// A second call does nothing.
    void PrepareHero(Kestrun::Hero& ownedHero);

    /// None before it is prepared.
    const Ref<HeroEntity>& Hero() const { return hero; }
    bool IsHeroAlive() const;

private:
    Ref<HeroEntity> hero;
};

} // namespace Kestrun::Gameplay
