#pragma once

#include "battle/BattleFwd.h"
#include "content/enums/EffectEnums.h"

#include <memory>
#include <vector>

namespace Kestrun::Gameplay {

/// Where a damage came from: a die action, status effects, both or neither. It keeps them alive.
class DamageSource {
public:
    DamageSource() = default;
    explicit DamageSource(std::shared_ptr<const Gameplay::DieAction> dieAction,
                          std::vector<std::shared_ptr<EntityEffect>> effects = {});

    /// Null for damage from an effect or a spell.
    const Gameplay::DieAction* DieAction() const { return dieAction.get(); }
    const std::vector<std::shared_ptr<EntityEffect>>& EffectsInvolved() const { return effects; }
    /// Their types, and `Mark` if the victim was marked.
    const std::vector<EntityEffectType>& EffectsTypesInvolved() const { return effectTypes; }
    bool Involves(EntityEffectType type) const;
    void AddEffectType(EntityEffectType type) { effectTypes.push_back(type); }

private:
    std::shared_ptr<const Gameplay::DieAction> dieAction;
    std::vector<std::shared_ptr<EntityEffect>> effects;
    std::vector<EntityEffectType> effectTypes;
};

} // namespace Kestrun::Gameplay
