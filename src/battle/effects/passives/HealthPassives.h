#pragma once

#include "battle/effects/EntityEffect.h"

#include <span>
#include <vector>

namespace Kestrun::Gameplay {

/// A passive that answers changes of its bearer's health.
class HealthPassive : public EntityEffect {
protected:
    using EntityEffect::EntityEffect;

    void OnBind() override;
    /// Whether the bearer has this much health or less, but still some.
    bool IsWoundedTo(int threshold) const;

private:
    virtual void OnHealthChanged() = 0;
};

/// The bearer is blessed when its health becomes even, and loses the blessing when it becomes odd.
class DrunkEffect final : public HealthPassive {
public:
    explicit DrunkEffect(int blessing)
        : HealthPassive({.type = EntityEffectType::Drunk, .value = blessing, .duration = 0, .infinite = true}) {}

    std::string Description() const override { return GetDescriptionTranslation({Value()}); }

private:
    void OnHealthChanged() override;
};

/// The bearer always has a blessing that grows with the health it has lost.
class RabidEffect final : public HealthPassive {
public:
    RabidEffect(int missingHealthPerBonus, int bonus)
        : HealthPassive({.type = EntityEffectType::Rabid,
                         .value = missingHealthPerBonus,
                         .infinite = true,
                         .displayDuration = true}),
          bonus(bonus) {}

    int Bonus() const { return bonus; }
    std::string Description() const override { return GetDescriptionTranslation({bonus, Value()}); }

private:
    void OnBind() override;
    void OnHealthChanged() override { ForceBlessing(); }
    void ForceBlessing();

    int bonus;
    bool forcingBlessing = false;
};

/// At each of its health thresholds the bearer is ossified. One change of health passes one threshold at most.
class HybridEffect final : public HealthPassive {
public:
    /// It needs one threshold or more, in descending order.
    HybridEffect(std::vector<int> thresholds, int ossifiedDuration)
        : HealthPassive({.type = EntityEffectType::Hybrid,
                         .value = thresholds.at(0),
                         .duration = ossifiedDuration,
                         .infinite = true}),
          healthThresholds(std::move(thresholds)) {}

    const std::vector<int>& HealthThresholds() const { return healthThresholds; }
    int CurrentThreshold() const { return Value(); }
    std::span<const int> RemainingThresholds() const {
        return std::span(healthThresholds).subspan(currentThresholdIndex);
    }
    std::string Description() const override { return GetDescriptionTranslation({CurrentThreshold()}); }

private:
    void OnHealthChanged() override;

    std::vector<int> healthThresholds;
    std::size_t currentThresholdIndex = 0;
};

/// Once, at a health threshold, the bearer heals every other enemy.
class BloomingEffect final : public HealthPassive {
public:
    BloomingEffect(int healthThreshold, int healValue)
        : HealthPassive({.type = EntityEffectType::Blooming, .value = healthThreshold, .infinite = true}),
          healValue(healValue) {}

    int HealValue() const { return healValue; }
    std::string Description() const override { return GetDescriptionTranslation({Value(), healValue}); }

private:
    void OnHealthChanged() override;

    int healValue;
};

} // namespace Kestrun::Gameplay
