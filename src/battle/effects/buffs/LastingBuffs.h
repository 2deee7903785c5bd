#pragma once

#include "battle/effects/EntityEffect.h"

namespace Kestrun::Gameplay {

/// Absorbs the next debuff, however long that takes to come: its duration is only shown.
class ProtectionEffect final : public EntityEffect {
public:
    explicit ProtectionEffect(int duration)
        : EntityEffect(
              {.type = EntityEffectType::Protection, .value = 1, .duration = duration, .displayDuration = true}) {}
};

/// The bearer survives one death, with this percentage of its maximum health.
class SecondWindEffect final : public EntityEffect {
public:
    explicit SecondWindEffect(int healthPercent)
        : EntityEffect({.type = EntityEffectType::SecondWind,
                        .value = healthPercent,
                        .infinite = true,
                        .displayDuration = true}) {}

    std::string Description() const override { return GetDescriptionTranslation({Value()}); }
    /// Forgives the overkill and heals. Removing the effect is left to the bearer.
    void Activate();
};

/// Stacks that turn into a blessing once there are enough. The first stack never does.
class FocusedEffect final : public EntityEffect {
public:
    FocusedEffect(int stacks, int requiredFocusStacks, int blessing)
        : EntityEffect(
              {.type = EntityEffectType::Focused, .value = stacks, .stacking = Stacking::AddValues, .infinite = true}),
          requiredFocusStacks(requiredFocusStacks),
          blessing(blessing) {}

    int RequiredFocusStacks() const { return requiredFocusStacks; }
    int Blessing() const { return blessing; }

    std::string Description() const override { return GetDescriptionTranslation({requiredFocusStacks, blessing}); }
    void Stack(const EntityEffect& other) override;

private:
    int requiredFocusStacks;
    int blessing;
};

} // namespace Kestrun::Gameplay
