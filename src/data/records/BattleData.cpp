#include "data/records/BattleData.h"

#include <algorithm>

namespace Kestrun {

void BattleData::Init() {
    worlds.clear();
    for (const auto& world : ContentWorld::Instance().worlds)
        worlds.emplace_back(world);
}

void BattleData::ValidateData() {
    std::ranges::for_each(worlds, &WorldData::ValidateData);
    for (const auto& world : ContentWorld::Instance().worlds) {
        if (std::ranges::count(worlds, world.worldID, &WorldData::ID) == 0)
            worlds.emplace_back(world);
    }
    std::ranges::stable_sort(worlds, {}, &WorldData::ID);
}

WorldData* BattleData::GetWorld(WorldID id) {
    if (const auto stored = std::ranges::find(worlds, id, &WorldData::ID); stored != worlds.end())
        return &*stored;
    const auto* world = ContentWorld::Instance().GetWorld(id);
    return world ? &worlds.emplace_back(*world) : nullptr;
}

void BattleData::Describe(Archive& archive) {
    archive.Field("_worlds", worlds);
    archive.Field("_selectedHeroID", selectedHeroID);
    archive.Field("_selectedWorldID", selectedWorldID);
    archive.Field("_selectedLevelID", selectedLevelID);
}

} // namespace Kestrun
