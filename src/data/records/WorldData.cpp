#include "data/records/WorldData.h"

#include "utility/collections/Collections.h"

#include <algorithm>

namespace Kestrun {
namespace {

bool IsInContent(const LevelData& level) {
    return ContentWorld::Instance().GetLevel(level.UniqueID()) != nullptr;
}

} // namespace

WorldData::WorldData(const ContentWorld::ParsedWorld& world) : worldID(world.worldID) {
    for (const auto& level : world.levels)
        levels.emplace_back(level);
}

void WorldData::Unlock() {
    isUnlocked = true;
    if (const auto first = std::ranges::find_if(levels, IsInContent); first != levels.end())
        first->Unlock();
}

bool WorldData::IsCompleted() const {
    return std::ranges::all_of(levels, &LevelData::IsCompleted);
}

LevelData* WorldData::GetLevel(int worldLevel) {
    const auto found = std::ranges::find_if(
        levels, [worldLevel](const LevelData& level) { return level.LevelID() == worldLevel && IsInContent(level); });
    return found != levels.end() ? &*found : nullptr;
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
        if (GetLevel(level.worldLevel))
            continue;
        // A level that takes the place of a lost one is as open as that was.
        const LevelData* lost = FindBy(levels, &LevelData::LevelID, level.worldLevel);
        LevelData& added = levels.emplace_back(level);
        if (lost && lost->IsUnlocked())
            added.Unlock();
    }
    std::ranges::stable_sort(levels, {}, &LevelData::LevelID);
}

void WorldData::Describe(Archive& archive) {
    archive.Field("_worldID", worldID);
    archive.Field("_levels", levels);
    archive.Field("_isUnlocked", isUnlocked);
}

} // namespace Kestrun
