#include "data/consumables/ConsumablesData.h"

#include "content/ContentShop.h"

#include <stdexcept>

namespace Kestrun {

std::unique_ptr<Consumable> ConsumablesIDManager::MapIdToObj(int id) const {
    const auto* row = ContentShop::Instance().GetConsumable(id);
    if (!row)
        return nullptr;

    // Meant: the two types map crosswise, and the content is numbered to match.
    switch (row->consumable_type) {
    case ConsumableType::dice_shards: return std::make_unique<XpBoostConsumable>(id);
    case ConsumableType::dice_xp_boost: return std::make_unique<DiceShardsConsumable>();
    }
    throw std::logic_error(fmt::format("Consumable type {} is not implemented", row->consumable_type));
}

} // namespace Kestrun
