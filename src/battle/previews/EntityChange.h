#pragma once

#include "battle/BattleFwd.h"
#include "content/enums/EffectEnums.h"

#include <vector>

namespace Kestrun::Gameplay {

/// A predicted change to one combatant. A loss is negative.
struct EntityChange {
    int healthChange = 0;
    int shieldChange = 0;
    int staminaChange = 0;
    int manaChange = 0;
    /// The status effects offered to it, in the order of the actions.
    std::vector<EntityEffectType> effects;

    void AddHealthChange(int change) { healthChange += change; }
    void AddShieldChange(int change) { shieldChange += change; }
    void AddStaminaChange(int change) { staminaChange += change; }
    void AddManaChange(int change) { manaChange += change; }
    void AddEffect(EntityEffectType effect) { effects.push_back(effect); }

    EntityChange operator+(const EntityChange& other) const {
        EntityChange sum{healthChange + other.healthChange, shieldChange + other.shieldChange,
                         staminaChange + other.staminaChange, manaChange + other.manaChange, effects};
        sum.effects.insert(sum.effects.end(), other.effects.begin(), other.effects.end());
        return sum;
    }
    bool operator==(const EntityChange&) const = default;
};

} // namespace Kestrun::Gameplay
