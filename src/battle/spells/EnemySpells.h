#pragma once

#include "battle/spells/SpellAction.h"

namespace Kestrun::Gameplay {

/// Moves the hero's debuffs, as they are, to an enemy.
class SpellPainTransfer final : public SpellOn<TargetEntityType::Enemy> {
public:
    using SpellOn::SpellOn;

    void UseOnTarget(const Target& target) const override;
};

/// Destroys the shield of an enemy that has one.
class SpellShatter final : public SpellOn<TargetEntityType::Enemy> {
public:
    using SpellOn::SpellOn;

    bool IsTargetValid(const Target& target) const override;
    void UseOnTarget(const Target& target) const override;
    ActionResult GetUseResult(const Target& target) const override;
};

/// Gives an enemy as much venom again as it has.
class SpellDoublePoison final : public SpellOn<TargetEntityType::Enemy> {
public:
    using SpellOn::SpellOn;

    void UseOnTarget(const Target& target) const override;
};

/// Damages every enemy that has no magic barrier.
class SpellGlobalDamage final : public SpellOn<TargetEntityType::Enemy> {
public:
    using SpellOn::SpellOn;

    int Damage() const { return SpellContent().value; }

    std::string Description() const override { return GetDescription({Damage()}); }
    void UseOnTarget(const Target& target) const override;
    ActionResult GetUseResult(const Target& target) const override;
};

/// Drains every enemy's stamina, provided that one has any.
class SpellHeadwind final : public SpellOn<TargetEntityType::Enemy> {
public:
    using SpellOn::SpellOn;

    int StaminaDrain() const { return SpellContent().value; }

    std::string Description() const override { return GetDescription({StaminaDrain()}); }
    bool CanBeUsed() const override;
    void UseOnTarget(const Target& target) const override;
    ActionResult GetUseResult(const Target& target) const override;
};

} // namespace Kestrun::Gameplay
