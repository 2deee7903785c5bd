/*
 * Activating an experience boost goes through the account's saved boosts, under the boost id that
 * the consumable carries.
 */
#include "data/consumables/Consumable.h"

#include "data/save/GameData.h"

#include <stdexcept>

namespace Kestrun {

void XpBoostConsumable::Consume() {
    GameData::AccountData().BoostsData().ActivateBoost(boostID);
}

void DiceShardsConsumable::Consume() {
    throw std::logic_error("Consuming dice shards is not implemented");
}

} // namespace Kestrun
