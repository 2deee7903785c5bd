#pragma once

#include "battle/effects/EntityEffect.h"

namespace Kestrun::Gameplay {

/// Some of the bearer's dice cannot be used in its next turn.
class ShackleEffect final : public EntityEffect {
public:
    /// Meant: making the shackle taps the die, so a Protection that absorbs it does not free the die.
    explicit ShackleEffect(GameplayDie& die);

    bool AffectsDie(const GameplayDie& die) const;
    void Stack(const EntityEffect& other) override;

private:
    GameplayDice shackledDies;
};

} // namespace Kestrun::Gameplay
