/*
 * Records what caused a damage, with the effects' types in a list of their own that can grow
 * separately.
 */
#include "battle/entities/DamageSource.h"

#include "battle/effects/EntityEffect.h"
#include "utility/collections/Collections.h"

namespace Kestrun::Gameplay {

DamageSource::DamageSource(std::shared_ptr<const Gameplay::DieAction> dieAction,
                           std::vector<std::shared_ptr<EntityEffect>> effects)
    : dieAction(std::move(dieAction)), effects(std::move(effects)) {
    // The member is named explicitly, because the parameter of the same name has been moved from
    // and is empty.
    for (const auto& effect : this->effects)
        effectTypes.push_back(effect->Type());
}

// Looks at the types, so one added without an effect counts too.
bool DamageSource::Involves(EntityEffectType type) const {
    return Contains(effectTypes, type);
}

} // namespace Kestrun::Gameplay
