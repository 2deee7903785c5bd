#pragma once

#include "battle/dice/GameplayDiceController.h"

namespace Kestrun::Gameplay {

/// Keeps the hero's dice.
class HeroDiceController final : public GameplayDiceController {
public:
    GameplayEntity::EntityType EntityType() const override { return GameplayEntity::EntityType::Hero; }

    /// Those that the player chose. They cannot be dragged until the player's phase allows it.
    void CreateHeroDice(HeroEntity& hero);
    GameplayDie& CreateHeroDie(HeroEntity& hero, const Die& ownedDie);

    bool HasUnusedDie() const;
};

} // namespace Kestrun::Gameplay
