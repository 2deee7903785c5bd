#pragma once

#include "battle/effects/EntityEffect.h"

// Passives that do nothing by themselves: other rules look for them.

namespace Kestrun::Gameplay {

/// Only ranged dice can be aimed at enemies that lack it.
class TauntEffect final : public EntityEffect {
public:
    TauntEffect() : EntityEffect({.type = EntityEffectType::Taunt, .infinite = true}) {}
};

/// Spells cannot be aimed at the bearer, and the global damage spell passes it by.
class MagicBarrierEffect final : public EntityEffect {
public:
    MagicBarrierEffect() : EntityEffect({.type = EntityEffectType::MagicBarrier, .infinite = true}) {}
};

/// The bearer flees when it is the last enemy alive.
class CowardEffect final : public EntityEffect {
public:
    CowardEffect() : EntityEffect({.type = EntityEffectType::Coward, .duration = 0, .infinite = true}) {}
};

/// Whoever attacks the bearer takes this much damage first.
class ThornyEffect final : public EntityEffect {
public:
    explicit ThornyEffect(int damage)
        : EntityEffect({.type = EntityEffectType::Thorny, .value = damage, .duration = 1, .infinite = true}) {}

    std::string Description() const override { return GetDescriptionTranslation({Value()}); }
};

/// No hit deals the bearer more than this.
class HeavyEffect final : public EntityEffect {
public:
    explicit HeavyEffect(int maxDamage)
        : EntityEffect(
              {.type = EntityEffectType::Heavy, .value = maxDamage, .infinite = true, .displayDuration = true}) {}

    std::string Description() const override { return GetDescriptionTranslation({Value()}); }
};

} // namespace Kestrun::Gameplay
