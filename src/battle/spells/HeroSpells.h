#pragma once

#include "battle/spells/SpellAction.h"

namespace Kestrun::Gameplay {

/// Heals a percentage of the hero's maximum health.
class SpellHeal final : public SpellOn<TargetEntityType::Hero> {
public:
    using SpellOn::SpellOn;

    int HealPercent() const { return SpellContent().value; }

    std::string Description() const override { return GetDescription({HealPercent()}); }
    void UseOnTarget(const Target& target) const override;
    ActionResult GetUseResult(const Target& target) const override;

private:
    int HealAmount(const GameplayEntity& hero) const;
};

/// Gives the hero shield.
class SpellShield final : public SpellOn<TargetEntityType::Hero> {
public:
    using SpellOn::SpellOn;

    int ShieldAmount() const { return SpellContent().value; }

    std::string Description() const override { return GetDescription({ShieldAmount()}); }
    void UseOnTarget(const Target& target) const override;
    ActionResult GetUseResult(const Target& target) const override;
};

/// Refills the hero's stamina.
class SpellRestoreStamina final : public SpellOn<TargetEntityType::Hero> {
public:
    using SpellOn::SpellOn;

    void UseOnTarget(const Target& target) const override;
    ActionResult GetUseResult(const Target& target) const override;
};

/// Removes the hero's debuffs.
class SpellClearDebuffs final : public SpellOn<TargetEntityType::Hero> {
public:
    using SpellOn::SpellOn;

    void UseOnTarget(const Target& target) const override;
};

/// Starts the player's turn again, with all that happens at the start of one.
class SpellRestartTurn final : public SpellOn<TargetEntityType::Hero> {
public:
    using SpellOn::SpellOn;

    void UseOnTarget(const Target& target) const override;
};

} // namespace Kestrun::Gameplay
