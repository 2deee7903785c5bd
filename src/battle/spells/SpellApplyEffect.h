/*
 * Lets one class serve many status spells by taking the effect, the drop target and the reach as
 * constructor arguments. The kind of target decides where the spell may be dropped; the reach
 * decides who then receives the effect.
 */
#pragma once

#include "battle/spells/SpellAction.h"
#include "content/enums/EffectEnums.h"

namespace Kestrun::Gameplay {

/// Gives a status effect to its target, or to every enemy.
class SpellApplyEffect final : public SpellAction {
public:
    SpellApplyEffect(const ContentSpells::ParsedSpell& spellContent, EntityEffectType effectType,
                     TargetEntityType targetEntity, TargetType targetType)
        : SpellAction(spellContent), effectType(effectType), targetEntity(targetEntity), targetType(targetType) {}

    // A negative value in the row means that the duration is shown instead: value -1 with duration
    // 2 shows 2.
    std::string Description() const override;
    TargetEntityType TargetEntity() const override { return targetEntity; }
    void UseOnTarget(const Target& target) const override;

private:
    void GiveEffect(GameplayEntity& receiver) const;

    EntityEffectType effectType;
    TargetEntityType targetEntity;
    TargetType targetType;
};

} // namespace Kestrun::Gameplay
