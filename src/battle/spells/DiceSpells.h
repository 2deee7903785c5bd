#pragma once

#include "battle/spells/SpellAction.h"

namespace Kestrun::Gameplay {

/// Gives each of the hero's dice more rerolls in this turn.
class SpellReroll final : public SpellOn<TargetEntityType::Hero> {
public:
    using SpellOn::SpellOn;

    int Rerolls() const { return SpellContent().value; }

    std::string Description() const override { return GetDescription({Rerolls()}); }
    bool CanBeUsed() const override;
    void UseOnTarget(const Target& target) const override;
};

/// Blesses all of the hero's dice for this turn.
class SpellUpgradeDice final : public SpellOn<TargetEntityType::Hero> {
public:
    using SpellOn::SpellOn;

    void UseOnTarget(const Target& target) const override;
};

/// The hero's dice cost no stamina in this turn.
class SpellMomentum final : public SpellOn<TargetEntityType::Hero> {
public:
    using SpellOn::SpellOn;

    void UseOnTarget(const Target& target) const override;
};

/// Makes a spent or sacrificed die usable again.
class SpellUseDieAgain final : public SpellOn<TargetEntityType::HeroDie> {
public:
    using SpellOn::SpellOn;

    bool IsTargetValid(const Target& target) const override;
    void UseOnTarget(const Target& target) const override;
};

/// Shackles an enemy's die.
class SpellShackle final : public SpellOn<TargetEntityType::EnemyDie> {
public:
    using SpellOn::SpellOn;

    void UseOnTarget(const Target& target) const override;
};

} // namespace Kestrun::Gameplay
