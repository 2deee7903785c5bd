#pragma once

#include "battle/effects/EntityEffect.h"

namespace Kestrun::Gameplay {

/// One of the stance hero's four stances, each a gain with a price. It lasts until the next is taken.
class StanceEffect : public EntityEffect {
protected:
    explicit StanceEffect(EntityEffectType type, int value = 0)
        : EntityEffect({.type = type, .value = value, .infinite = true, .displayDuration = true}) {}
};

/// The hero may dodge offensive actions other than attacks, but accepts no buff.
class WhiteStanceEffect final : public StanceEffect {
public:
    explicit WhiteStanceEffect(int debuffDodgeChance) : StanceEffect(EntityEffectType::Stance1, debuffDodgeChance) {}

    std::string Description() const override { return GetDescriptionTranslation({Value()}); }
};

/// The hero gains stamina whenever it is hurt, but rerolls cost stamina.
class YellowStanceEffect final : public StanceEffect {
public:
    YellowStanceEffect(int staminaRestoredOnDamage, int rerollStaminaCost)
        : StanceEffect(EntityEffectType::Stance2),
          staminaRestoredOnDamage(staminaRestoredOnDamage),
          rerollStaminaCost(rerollStaminaCost) {}

    int StaminaRestoredOnDamage() const { return staminaRestoredOnDamage; }
    int RerollStaminaCost() const { return rerollStaminaCost; }
    std::string Description() const override {
        return GetDescriptionTranslation({staminaRestoredOnDamage, rerollStaminaCost});
    }

private:
    void OnBind() override;

    int staminaRestoredOnDamage;
    int rerollStaminaCost;
};

/// Attacks on the hero deal less damage, but each drains stamina.
class RedStanceEffect final : public StanceEffect {
public:
    RedStanceEffect(int damageReduction, int staminaDrainWhenDamaged)
        : StanceEffect(EntityEffectType::Stance3),
          damageReduction(damageReduction),
          staminaDrainWhenDamaged(staminaDrainWhenDamaged) {}

    int DamageReduction() const { return damageReduction; }
    int StaminaDrainWhenDamaged() const { return staminaDrainWhenDamaged; }
    std::string Description() const override {
        return GetDescriptionTranslation({damageReduction, staminaDrainWhenDamaged});
    }

private:
    int damageReduction;
    int staminaDrainWhenDamaged;
};

/// The hero has more rerolls, but its dice cost more stamina.
class GreenStanceEffect final : public StanceEffect {
public:
    GreenStanceEffect(int additionalRerolls, int dieUseAdditionalCost)
        : StanceEffect(EntityEffectType::Stance4, additionalRerolls), dieUseAdditionalCost(dieUseAdditionalCost) {}

    int AdditionalRerolls() const { return Value(); }
    int DieUseAdditionalCost() const { return dieUseAdditionalCost; }
    std::string Description() const override {
        return GetDescriptionTranslation({AdditionalRerolls(), dieUseAdditionalCost});
    }

private:
    void OnBind() override;
    void OnUnBind() override;

    int dieUseAdditionalCost;
    Ref<HeroDiceController> diceController;
};

} // namespace Kestrun::Gameplay
