#pragma once

#include "battle/effects/EntityEffect.h"

namespace Kestrun::Gameplay {

/// A debuff that lasts for some of its bearer's turns. A second one makes it last longer.
class TimedDebuff : public EntityEffect {
protected:
    TimedDebuff(EntityEffectType type, int duration, Stacking stacking = Stacking::AddDurations)
        : EntityEffect({.type = type, .duration = duration, .tick = Tick::OwnTurnEnd, .stacking = stacking}) {}
};

/// The bearer takes more damage, of every kind.
class MarkEffect final : public TimedDebuff {
public:
    explicit MarkEffect(int duration) : TimedDebuff(EntityEffectType::Mark, duration) {}

    static float DamageMultiplier();
    static int ModifyDamage(int damage);
    std::string Description() const override;
};

/// The bearer's attacks deal less damage.
class WeakEffect final : public TimedDebuff {
public:
    explicit WeakEffect(int duration) : TimedDebuff(EntityEffectType::Weak, duration) {}

    static int ModifyDamage(int damage);
    std::string Description() const override;
};

/// The bearer gains less health, and less shield too.
class MoldEffect final : public TimedDebuff {
public:
    explicit MoldEffect(int duration) : TimedDebuff(EntityEffectType::Mold, duration) {}

    static float HealReductionMultiplier();
    static int ModifyHeal(int heal);
    std::string Description() const override;
};

/// The bearer cannot use dice. A new stun replaces the old one, even a longer one.
class StunEffect final : public TimedDebuff {
public:
    explicit StunEffect(int duration) : TimedDebuff(EntityEffectType::Stun, duration, Stacking::ReplaceDuration) {}

    std::string Description() const override { return {}; }
};

/// Each die that the bearer uses costs as much health as stamina.
class CrippledEffect final : public TimedDebuff {
public:
    explicit CrippledEffect(int duration) : TimedDebuff(EntityEffectType::Crippled, duration) {}
};

/// The bearer gains less stamina.
class ExhaustedEffect final : public TimedDebuff {
public:
    explicit ExhaustedEffect(int duration) : TimedDebuff(EntityEffectType::Exhausted, duration) {}
};

/// The hero cannot reroll.
class StickyEffect final : public TimedDebuff {
public:
    StickyEffect() : TimedDebuff(EntityEffectType::Sticky, 1, Stacking::KeepFirst) {}
};

/// The bearer gains no stamina.
class ShortBreathEffect final : public TimedDebuff {
public:
    ShortBreathEffect() : TimedDebuff(EntityEffectType::ShortBreath, 1, Stacking::KeepFirst) {}
};

/// The bearer's dice cost this much more stamina.
class SlowEffect final : public EntityEffect {
public:
    SlowEffect(int value, int duration)
        : EntityEffect({.type = EntityEffectType::Slow,
                        .value = value,
                        .duration = duration,
                        .tick = Tick::OwnTurnEnd,
                        .stacking = Stacking::AddDurations,
                        .displayDuration = true}) {}

    std::string Description() const override { return GetDescriptionTranslation({Value()}); }
};

/// Each reroll costs the hero this much health.
class CorneredEffect final : public EntityEffect {
public:
    CorneredEffect(int value, int duration)
        : EntityEffect({.type = EntityEffectType::Cornered,
                        .value = value,
                        .duration = duration,
                        .tick = Tick::OwnTurnEnd,
                        .stacking = Stacking::AddDurations}) {}

    std::string Description() const override { return GetDescriptionTranslation({Value()}); }
};

/// Each die that the bearer uses may land on the bearer instead.
class DazedEffect final : public EntityEffect {
public:
    DazedEffect(int chancePercent, int duration)
        : EntityEffect({.type = EntityEffectType::Dazed,
                        .value = chancePercent,
                        .duration = duration,
                        .tick = Tick::OwnTurnEnd,
                        .stacking = Stacking::AddDurations,
                        .displayDuration = true}) {}

    std::string Description() const override { return GetDescriptionTranslation({Value()}); }
};

} // namespace Kestrun::Gameplay
