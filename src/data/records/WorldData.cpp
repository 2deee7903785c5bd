#include "data/records/WorldData.h"

#include "utility/collections/Collections.h"

#include <algorithm>

namespace Kestrun {

WorldData::WorldData(const ContentWorld::ParsedWorld& world) : worldID(world.worldID) {
    for (const auto& level : world.levels)
        levels.emplace_back(level);
}

void WorldData::Unlock() {
    isUnlocked = true;
    if (!levels.empty())
        levels.front().Unlock();
}

bool WorldData::IsCompleted() const {
    return std::ranges::all_of(levels, &LevelData::IsCompleted);
}

LevelData* WorldData::GetLevel(int worldLevel) {
    return FindBy(levels, &LevelData::LevelID, worldLevel);
}

void WorldData::ValidateData() {
    // A world or level that the content lacks is left as it is: a later release may bring it back.
    const auto& content = ContentWorld::Instance();
    const auto* world = content.GetWorld(worldID);
    if (!world)
        return;

    for (LevelData& stored : levels) {
        if (const auto* level = content.GetLevel(stored.UniqueID()))
            stored.ValidateData(*level);
    }
    for (const auto& level : world->levels) {
        if (!GetLevel(level.worldLevel))
            levels.emplace_back(level);
    }
    std::ranges::stable_sort(levels, {}, &LevelData::LevelID);
}

void WorldData::Describe(Archive& archive) {
    archive.Field("_worldID", worldID);
    archive.Field("_levels", levels);
    archive.Field("_isUnlocked", isUnlocked);
}

} // namespace Kestrun
