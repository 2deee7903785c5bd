/*
 * Holds four signed deltas that add up field by field, without limits.
 */
#pragma once

#include "battle/BattleFwd.h"

namespace Kestrun::Gameplay {

/// A predicted change to one combatant. A loss is negative.
struct EntityChange {
    // The order of the fields matters: `operator+` fills them by position, and designated
    // initializers must follow it.
    int healthChange = 0;
    int shieldChange = 0;
    int staminaChange = 0;
    int manaChange = 0;

    void AddHealthChange(int change) { healthChange += change; }
    void AddShieldChange(int change) { shieldChange += change; }
    void AddStaminaChange(int change) { staminaChange += change; }
    void AddManaChange(int change) { manaChange += change; }

    EntityChange operator+(const EntityChange& other) const {
        // For example, {-3, -2, 0, 0} plus {1, 0, -1, 0} gives {-2, -2, -1, 0}.
        return {healthChange + other.healthChange, shieldChange + other.shieldChange,
                staminaChange + other.staminaChange, manaChange + other.manaChange};
    }
    bool operator==(const EntityChange&) const = default;
};

} // namespace Kestrun::Gameplay
