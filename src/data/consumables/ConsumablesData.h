#pragma once

#include "data/consumables/Consumable.h"
#include "data/consumables/ObjIDManager.h"

#include <memory>
#include <vector>

namespace Kestrun {

/// Makes consumables from the rows of the shop's content.
class ConsumablesIDManager final : public ObjIDManager<Consumable> {
    std::unique_ptr<Consumable> MapIdToObj(int id) const override;
};

/// The consumables that the player owns. Nothing here saves.
class ConsumablesData {
public:
    void Load() { registry.Load(); }

    void AddConsumable(int id, int amount) { registry.Add(id, amount); }
    void RemoveConsumable(int id) { registry.Remove(id); }
    std::vector<Consumable*> GetConsumables() const { return registry.Objects(); }
    int GetConsumableCount(int id) const { return registry.GetObjCount(id); }

    void Describe(Archive& archive) { archive.Field("consumablesIDManager", registry); }

private:
    ConsumablesIDManager registry;
};

} // namespace Kestrun
