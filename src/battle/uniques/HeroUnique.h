#pragma once

#include "battle/BattleFwd.h"

#include <string>
#include <vector>

namespace Kestrun::Gameplay {

/// A hero's passive ability: a component beside the hero, with the numbers of the hero's tier.
class HeroUnique : public Component {
public:
    /// Adds and initialises the ability of this hero. Null for a hero that has none.
    static HeroUnique* AddHeroUniqueComponent(HeroEntity& heroEntity);
    /// Null for an enemy, and for a hero that has none.
    static HeroUnique* Of(GameplayEntity& entity);

    virtual void Init(HeroEntity& entity);

    std::string PassiveAbilityName() const;
    virtual std::string PassiveAbilityDescription() const;
    /// Throws `std::out_of_range` if the hero's content has too few.
    int PassiveValue(int valueIdx) const { return passiveValues.at(static_cast<std::size_t>(valueIdx)); }

    // Where the rules of dice give an ability its say.

    /// Added to each of the hero's actions that can be buffed, other than damage to the hero itself.
    virtual int ActionValueBonus() const { return 0; }
    /// Added to an attack of the hero before anything multiplies it.
    virtual int DamageBonus(const GameplayEntity& /*target*/) const { return 0; }
    /// The hero's Torment has taken health or shield.
    virtual void OnTormentDealt() {}

protected:
    Ref<HeroEntity> heroEntity;

private:
    std::vector<int> passiveValues;
};

} // namespace Kestrun::Gameplay
