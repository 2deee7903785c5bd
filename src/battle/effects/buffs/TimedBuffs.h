#pragma once

#include "battle/effects/EntityEffect.h"

namespace Kestrun::Gameplay {

/// Each attack on the bearer may miss.
class DodgeEffect final : public EntityEffect {
public:
    explicit DodgeEffect(int duration)
        : EntityEffect({.type = EntityEffectType::Dodge,
                        .duration = duration,
                        .tick = Tick::OpponentsTurnEnd,
                        .stacking = Stacking::AddDurations}) {}

    std::string Description() const override;
};

/// Whoever attacks the bearer takes this much damage first.
class CounterEffect final : public EntityEffect {
public:
    explicit CounterEffect(int value)
        : EntityEffect({.type = EntityEffectType::Counter,
                        .value = value,
                        .duration = 1,
                        .tick = Tick::OpponentsTurnEnd,
                        .stacking = Stacking::AddValues}) {}

    std::string Description() const override { return GetDescriptionTranslation({Value()}); }
};

/// No attack on the bearer is critical.
class ArmoredEffect final : public EntityEffect {
public:
    explicit ArmoredEffect(int duration)
        : EntityEffect({.type = EntityEffectType::Armored,
                        .duration = duration,
                        .tick = Tick::EnemyTurnEnd,
                        .stacking = Stacking::AddDurations}) {}

    std::string Description() const override { return {}; }
};

/// A blessing for every die of this turn, which no die uses up.
class BlessAllEffect final : public EntityEffect {
public:
    explicit BlessAllEffect(int value)
        : EntityEffect(
              {.type = EntityEffectType::BlessedAll, .value = value, .duration = 1, .tick = Tick::OpponentsTurnEnd}) {}

    std::string Description() const override { return GetDescriptionTranslation({Value()}); }
};

/// Each gain of stamina is this much larger.
class DeepBreathEffect final : public EntityEffect {
public:
    DeepBreathEffect(int value, int duration)
        : EntityEffect({.type = EntityEffectType::DeepBreath,
                        .value = value,
                        .duration = duration,
                        .tick = Tick::OwnTurnEnd,
                        .stacking = Stacking::KeepLarger,
                        .displayDuration = true}) {}

    std::string Description() const override { return GetDescriptionTranslation({Value()}); }
};

/// The bearer takes no damage at all.
class OssifiedEffect final : public EntityEffect {
public:
    explicit OssifiedEffect(int duration)
        : EntityEffect({.type = EntityEffectType::Ossified, .duration = duration, .tick = Tick::OpponentsTurnEnd}) {}
};

} // namespace Kestrun::Gameplay
